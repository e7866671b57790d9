#pragma once
// Draws the game's pictures: "goldmapleleaf.jpg" (the picture of a game about to start),
// "kivlogo.jpg" (the coin's picture after the toss) and a logo for every team of a league that
// names one (its LogoFile), in the team's two palette colours with its initial. Needs a
// QGuiApplication (for the font of the initials).

#include <QImage>

#include <string>
#include <vector>

struct League;

QImage MapleLeafPicture();
QImage CoinLogoPicture();
// A shield in colour 1 bordered in colour 2, with the initial in colour 2.
QImage TeamLogoPicture(const std::string& city, int color1, int color2);

// Every picture for the league in folder as JPEG: file names, or false with error.
bool WritePictures(const std::string& folder, const League& league,
                   std::vector<std::string>* written, std::string* error);
