#pragma once
// How the engine tells what happens: the message convention and the play-by-play log.

#include <string>

struct Game;

// Appends ScreenState.Message and CR LF to the log file when saving is on. A log that cannot
// be written turns saving off and leaves a note in Game::logFailure; the game goes on.
void AppendPlayByPlay(Game& g);

// Announces an event: Message = CR LF + text, appended to the log and to DisplayText, shown.
void Announce(Game& g, const std::string& text);
// The same without the leading line break (the first message of a snap, continued lines).
void AnnounceNoBreak(Game& g, const std::string& text);

inline constexpr const char* CRLF = "\r\n";
