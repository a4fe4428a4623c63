// config.ini over a run: read at start-up, written when the player's window choice changes
// and at shut-down.
#pragma once

// Reads config.ini into gConfig and keeps a copy as it was read.
void LoadSettings();
// Writes config.ini; while a replay plays, only the window mode may have changed it.
void SaveSettings();
// The window mode the run starts in: a later change is the player's choice.
void NoteWindowShown();
// After the window's messages: a window mode switched in play (F11, Alt+Enter) becomes the
// one config.ini keeps, written at once.
void KeepWindowChoice();
