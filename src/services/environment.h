// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services a window may use, handed to it when it is made: the menu
// hands the hub's to every activity it opens, a test hands in its own.
// Nothing reaches for them any other way.

class Clock;
class Feedback;
class MessageBoxes;
class PrintService;
class SettingsFile;

struct Environment {
    Feedback& feedback;     // the beep, the tunes and the voice
    PrintService& printing; // printing behind the print password
    SettingsFile& settings; // the settings file and what it holds
    MessageBoxes& boxes;    // the questions and messages a window asks
    Clock& clock;           // what a window waits on (a flash held)
};
