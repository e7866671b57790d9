#pragma once
// How the engine tells what happens: the message convention and the play-by-play log.

#include "game/engine/game.h"

#include <string_view>

// Whether anything reads the messages: always, unless the game runs headless (no window shows
// DisplayText) and writes no play-by-play file. Where a message's text costs names or numbers
// to build, its caller builds it only when wanted; every draw of the game is made either way.
inline bool TextWanted(const Game& g) {
    return !g.headless || g.options.SavePlayByPlay == 1;
}

// Appends ScreenState.Message and CR LF to the log file when saving is on. A log that cannot
// be written turns saving off and leaves a note in Game::logFailure; the game goes on.
void AppendPlayByPlay(Game& g);

// Announces an event: Message = CR LF + text, appended to the log and to DisplayText, shown.
// Nothing is done when no text is wanted.
void Announce(Game& g, std::string_view text);
// The same without the leading line break (the first message of a snap, continued lines).
void AnnounceNoBreak(Game& g, std::string_view text);

inline constexpr const char* CRLF = "\r\n";
