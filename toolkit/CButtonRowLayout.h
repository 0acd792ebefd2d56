#pragma once
// Buttons side by side, as wide as their texts need: as many to a row as fit, each row
// shared out among its buttons in proportion to what their texts need, and the rest
// flowing into the next row. A narrow panel keeps its buttons readable in any language
// instead of cutting their texts.

#include <QLayout>
#include <QRect>
#include <QSize>
#include <vector>

class CButtonRowLayout : public QLayout {
public:
    explicit CButtonRowLayout(QWidget* parent = nullptr);
    ~CButtonRowLayout() override;

    // Where items of the given sizes go inside `area`, `spacing` pixels apart.
    static std::vector<QRect> Place(const std::vector<QSize>& sizes, const QRect& area, int spacing);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<QSize> ItemSizes() const;
    // The spacing set, or none (the style's default is not asked for).
    int Gap() const;

    std::vector<QLayoutItem*> m_items;
};
