#pragma once
// Row alignment of sprite-font text: the text's x is the left edge, the centre or the right
// edge of every row.

enum class Alignment { LEFT, CENTERED, RIGHT };
