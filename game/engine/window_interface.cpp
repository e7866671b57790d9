/*
 * Turns what the window interface hands over into text: a chance to three decimals, a chart column
 * in its plain form, and the names of the game commands and coin faces.
 */
#include "game/engine/window_interface.h"

#include "common/numbers.h"

std::string OddsLabelText(float chance) {
    return FormatPicture(chance, ".###");
}
std::string ColumnLabelText(float column) {
    return PlainNumber(column);
}

const char* GameCommandName(GameCommand command) {
    switch (command) {
    case GameCommand::SaveGame:
        return "SaveGame";
    case GameCommand::VisitorsStats:
        return "VisitorsStats";
    case GameCommand::HomeStats:
        return "HomeStats";
    case GameCommand::UpdateStats:
        return "UpdateStats";
    case GameCommand::GameOptions:
        return "GameOptions";
    case GameCommand::TestSetup:
        return "TestSetup";
    case GameCommand::Lineups:
        return "Lineups";
    case GameCommand::VisitorsLineup:
        return "VisitorsLineup";
    case GameCommand::HomeLineup:
        return "HomeLineup";
    case GameCommand::Options:
        return "Options";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an int, which gets
    // an empty name.
    return "";
}

const char* CoinFaceName(CoinFace face) {
    return face == CoinFace::BeforeToss ? "BeforeToss" : "Tossed";
}
