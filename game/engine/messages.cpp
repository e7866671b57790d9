#include "game/engine/messages.h"

#include "common/text_file.h"
#include "game/engine/game.h"
#include "game/engine/window_ops.h"

void AppendPlayByPlay(Game& g) {
    if (g.options.SavePlayByPlay != 1) return;
    if (!AppendToFile(g.options.PlayByPlayFile, g.screen.Message + CRLF)) {
        g.options.SavePlayByPlay = 0;
        g.logFailure = "The play-by-play file \"" + g.options.PlayByPlayFile +
                       "\" cannot be written; saving the play-by-play is turned off.";
    }
}

void AnnounceNoBreak(Game& g, const std::string& text) {
    g.screen.Message = text;
    AppendPlayByPlay(g);
    g.screen.DisplayText += g.screen.Message;
    ShowPlayResult(g);
}

void Announce(Game& g, const std::string& text) {
    AnnounceNoBreak(g, CRLF + text);
}
