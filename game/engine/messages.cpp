#include "game/engine/messages.h"

#include "common/text_file.h"
#include "game/engine/window_ops.h"

void AppendPlayByPlay(Game& g) {
    if (g.options.SavePlayByPlay != 1) return;
    std::string error;
    if (!AppendToFile(g.options.PlayByPlayFile, g.screen.Message + CRLF, &error)) {
        g.options.SavePlayByPlay = 0;
        g.logFailure = error + " Saving the play-by-play is turned off.";
    }
}

namespace {

// Message = lead + text, logged, added to DisplayText and shown. Message keeps its buffer from
// one announcement to the next.
void Tell(Game& g, std::string_view lead, std::string_view text) {
    if (!TextWanted(g)) return;
    std::string& message = g.screen.Message;
    message.assign(lead);
    message.append(text);
    AppendPlayByPlay(g);
    g.screen.DisplayText += message;
    ShowPlayResult(g);
}

} // namespace

void AnnounceNoBreak(Game& g, std::string_view text) {
    Tell(g, "", text);
}

void Announce(Game& g, std::string_view text) {
    Tell(g, CRLF, text);
}
