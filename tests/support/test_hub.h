// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hub for tests that use the services without the main menu: created on
// construction as the one global FMuziek, removed again on destruction.
#include <memory>

#include "services/hub.h"

namespace testsupport {

class TestHub {
  public:
    TestHub() : hub_(std::make_unique<TFMuziek>()) { FMuziek = hub_.get(); }
    ~TestHub() { FMuziek = nullptr; }
    TestHub(const TestHub&) = delete;
    TestHub& operator=(const TestHub&) = delete;
    TFMuziek* operator->() const { return hub_.get(); }

  private:
    std::unique_ptr<TFMuziek> hub_;
};

} // namespace testsupport
