// Placeholders until these procedures are built; each goes when its real one lands.
#include "game/engine/setup.h"

bool LoadGameTables(Game&, std::string*, const std::string&) {
    return false;
}
bool LoadHomeTeam(Game&, std::string*) {
    return false;
}
bool LoadVisitorTeam(Game&, std::string*) {
    return false;
}
bool SaveTeamFile(Game&, std::string*) {
    return false;
}
void ResetGameData(Game&) {}
