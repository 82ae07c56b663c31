#pragma once

#include <QHeaderView>
#include <QString>
#include <QTableWidget>

class QAbstractButton;

namespace kestrano {

/// A header that draws its sections as the grid's fixed cells: button face,
/// raised edge, a grid line, the text 2 pixels in from the left and top.
class FixedCellHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit FixedCellHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

// The Fresnel-zone grid: kGridColumns by kGridRows (5 x 2), where column 0 and row 0 are
// fixed header cells. Cells are addressed as (column, row) from 0 the way the
// calculation addresses them; (0,0) is the corner, (1..4, 0) the column
// headers, (0, 1) the row header, (1..4, 1) the four radii.
//
// A fixed cell shows its text in the user's language ("Zóna" as "Zone" in
// English) and keeps the text written to it as the cell's text.
//
// Cells are never edited; a range of radii can be selected; Tab leaves the
// grid; there is never a vertical scroll bar, and a horizontal one only when
// the four radius columns no longer fit beside the header column.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    /// Column widths and row heights exclude the 1-pixel grid line.
    StringGrid(int columnWidth, int rowHeight, QWidget* parent = nullptr);

    /// The text written to the cell.
    QString cell(int column, int row) const;
    /// An equal text changes nothing.
    void setCell(int column, int row, const QString& text);
    /// What the cell shows: a fixed cell's text in the user's language.
    QString shownCell(int column, int row) const;

protected:
    void updateGeometries() override;
    void focusInEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QAbstractButton* cornerButton() const;

    QString m_corner; ///< the corner's text
    QString m_shownCorner; ///< what the corner shows
};

} // namespace kestrano
