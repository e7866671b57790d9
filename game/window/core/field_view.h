#pragma once
// The field picture as a list of drawing primitives in the picture's twips (origin at its top
// left): yard lines, yard numbers, the ball and the arrow of the side with the ball. The
// window clears the picture and draws them in order.

#include <optional>
#include <string>
#include <vector>

struct Game;

inline constexpr int FieldWidthTwips = 9000;
inline constexpr int FieldHeightTwips = 720;

struct FieldPrimitive {
    enum class Kind { Clear, Line, Text, Ellipse };
    Kind kind = Kind::Clear;
    // Line: from (x1, y1) to (x2, y2). Text: the left and top of the text at (x1, y1).
    // Ellipse: centre (x1, y1), horizontal radius x2, vertical radius y2 (unfilled).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    std::optional<int> color; // palette code 0..15; empty: the picture's foreground colour
};

// The picture x of a field coordinate (yards from the visitors' goal line).
int FieldX(int yards);

// Empty while an automatic season runs: the picture keeps its last drawing.
std::vector<FieldPrimitive> DrawFieldPrimitives(const Game& g);
