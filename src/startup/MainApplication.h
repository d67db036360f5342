#pragma once

// The result of a run that asks for another run (a language change).
constexpr int RestartApplicationResult = 1000;

// One run of the console: builds the Qt application, reads the start-up
// settings (from the arguments, or from the settings file when there are
// none), builds or keeps the long-lived objects, loads the language, shows
// the splash and then the main window, and runs the event loop. Returns
// RestartApplicationResult when a restart was asked for, otherwise the event
// loop's result; with the version option, prints the version and returns 0
// before anything else is built.
int startMainApplication(int argc, char **argv);

// The restart loop of main: runs startMainApplication, and again with the
// program's name alone for as long as it asks for a restart (a restart
// drops the command line). Returns the last run's result.
int runMainApplication(int argc, char **argv);

// How long a stop signal that comes while a run's start holds the process
// (before its window's loop turns) waits for that loop before the process
// ends without it, in milliseconds: the stop's bound (CStopBounds::AllMs),
// within which the console ends in every phase. Tests that look at how a
// window takes a signal that came during its start lengthen it.
void setStartStopBound(int milliseconds);

// How long the splash stays up, and how long the main window waits before
// it is shown, in milliseconds: 2000. Tests may shorten it.
void setStartupDisplayDelay(int milliseconds);
