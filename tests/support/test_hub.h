// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hub for tests that use the services without the main menu; a test
// hands its Env() to the windows it makes. Its boxes and clock are the test
// program's (TestBoxes, TestClock).
#include <memory>

#include "services/hub.h"
#include "support/heard_words.h"
#include "support/test_services.h"

namespace testsupport {

class TestHub {
  public:
    TestHub() : hub_(std::make_unique<TFMuziek>(TestBoxes(), TestClock())) {
        heard_.Listen(hub_->Voice);
    }
    TestHub(const TestHub&) = delete;
    TestHub& operator=(const TestHub&) = delete;
    TFMuziek* operator->() const { return hub_.get(); }
    TFMuziek& operator*() const { return *hub_; }
    // What its voice said.
    HeardWords& Heard() { return heard_; }
    const HeardWords& Heard() const { return heard_; }

  private:
    HeardWords heard_; // outlives the hub that tells it
    std::unique_ptr<TFMuziek> hub_;
};

} // namespace testsupport
