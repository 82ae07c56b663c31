#pragma once

#include <QAccessible>
#include <QString>

namespace kestrano {

/// A piece of a text: its characters and where they lie.
struct TextPiece {
    QString text;
    int start = -1;
    int end = -1;

    bool operator==(const TextPiece&) const = default;
};

/// Which piece, relative to the one an offset falls in.
enum class PieceSide { Before, At, After };

// The character, word, sentence or line of `text` at, before or after
// `offset`, as a screen reader asks for it. A text splits into pieces at
// every boundary of the kind asked for: between characters (whole
// graphemes), at each start and end of a word (so the spaces between words
// are pieces of their own), after each sentence, after each line feed; no
// boundary at all makes the whole text one piece. The end of the text
// belongs to the last piece, except for characters, where there is none.
// Nothing before the first piece or after the last one is an empty piece
// at the text's start or end; an offset outside 0..size is an empty piece
// at -1, -1. Never loops: the boundaries are found once, start to end.
//   "a bc", 4, Word, At    -> "bc", 2, 4
//   "a bc", 2, Word, Before -> " ", 1, 2
//   "a bc", 4, Char, At    -> "", 4, 4
//   "a bc", 5, Line, At    -> "", -1, -1
TextPiece textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, PieceSide side);

/// The three boundary look-ups of a text interface, answered by textPiece()
/// over the text that the interface shows.
class BoundedTextInterface : public QAccessibleTextInterface {
public:
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundary, int* startOffset, int* endOffset) const override;
};

} // namespace kestrano
