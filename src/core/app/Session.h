#pragma once

#include <string>

namespace senvara {

// The student's name holds at most this many characters.
inline constexpr int StudentNameLength = 45;

// Where a screen returns when it is left, and the other flags and counters
// that screens share. One Session lives for the whole run; screens receive a
// reference to it.
struct Session {
    // Installation settings, after the command line.
    std::string CentreName; // trailing blanks removed
    std::string LanguageFolder;
    char EditionLetter = 'B';
    bool AnimationOn = false;
    int LargeFontAdjust = 0;

    bool StartupFailed = false;
    bool SharedDataFailed = false; // "chica.bmp" or "puntos3" could not be read: the main menu ends the start
    bool PlainMenu = true;         // the plain main menu (no animated scene)

    // Navigation.
    bool OpenedFromAssistant = false;
    bool ReturnByHiding = false;
    bool GmQuestionnaireRequested = false;
    bool AnimatedEntrance = true; // the FP Grado Medio screen's helicopter entrance
    bool ShowTitleHint = false;
    int HandOverDegree = 0;

    std::string StudentName; // at most StudentNameLength characters, asked once

    // Shared by every screen's help panel and blink (only one animates at a time).
    int HelpStep = 0;
    int BlinkCounter = 0;
};

} // namespace senvara
