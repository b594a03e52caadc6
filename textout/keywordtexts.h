#pragma once
// The keyword grid's topics and their built-in texts: the planets, the signs,
// the houses, the elements and qualities, the aspects and a few general
// topics. Nothing is read from files. Line breaks in the texts are the
// shell's Crlf (carriage return, line feed).

#include "context/context.h"

#include <QString>

namespace zen {

constexpr int kKeywordRows = 12;
constexpr int kKeywordColumns = 4;

// The topic shown in grid cell (row, column), both counted from 1 (row 1 the
// top row; columns Planet, Sign, House, Quality); "" for a blank cell or a
// cell outside the grid.
QString KeywordTopic(int row, int column);

// The text of `topic`, compared exactly (letter case counts), with `crlf` as
// its line break; false, and `text` untouched, when no topic has that name.
bool KeywordTopicText(const QString& topic, const QString& crlf, QString& text);

// Composes the text of `topic` into c.text.KeywordText with c.shell.Crlf;
// false, and KeywordText unchanged, when no topic has that name.
bool ComposeKeywordText(Context& c, const QString& topic);

} // namespace zen
