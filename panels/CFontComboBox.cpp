/*
 * Fills an editable combo box with the installed font families and answers which face is chosen
 * and which styles it has. ReadFamilies builds the entries and Fill copies their names into the
 * box in the same order, so an index from FindEntry serves both m_entries and the box's items;
 * code that changes one has to change the other in step. Fill, AddFace, GetCurrentFace and
 * SelectFace block the box's signals while they change it, so listeners do not take those changes
 * for the user's choice.
 */
#include "panels/CFontComboBox.h"

#include <QCollator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "text/FontCheck.h"

namespace {

// Faces that documents from other systems name and that fontconfig's configuration commonly
// binds to metric-compatible families.
const char* const kWellKnownFaces[] = {
    "Arial", "Arial Narrow", "Courier New", "Times New Roman", "Helvetica", "Times", "Courier",
};

// Qt shows a family that several foundries make as "Family [Foundry]"; the text node knows
// only the family.
QString PlainFamily(const QString& family) {
    // Cuts at the space before the bracket: "Courier [Foundry]" gives "Courier", and a name
    // without a bracket comes back whole.
    const int bracket = family.indexOf(QLatin1String(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

CFaceStyles StylesOfFamily(const QFontDatabase& fonts, const QString& family) {
    std::vector<TextStyles::CFace> faces;
    // A style counts as bold only when its weight is exactly QFont::Bold; lighter and heavier
    // weights are passed on as not bold.
    for (const QString& style : fonts.styles(family))
        faces.push_back({fonts.weight(family, style) == QFont::Bold, fonts.italic(family, style)});
    return TextStyles::Classify(faces);
}

}  // namespace

CFontComboBox::CFontComboBox(int controlId, QWidget* parent) : QComboBox(parent) {
    setObjectName(QString::number(controlId));
    setEditable(true);
    // Pressing Enter must not add the typed text as an item, or the items would no longer line up
    // with m_entries.
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(kMaxTypedLength);
    Fill();
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
        // Fill starts the selection afresh, so the face is read before it and selected again after
        // it.
        const std::string face = GetCurrentFace();
        Fill();
        SelectFace(face);
    });
}

std::vector<CFontComboBox::CEntry> CFontComboBox::ReadFamilies() {
    const QFontDatabase fonts;
    std::vector<CEntry> entries;
    auto listed = [&](const QString& name) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const CEntry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    };
    for (const QString& family : fonts.families()) {
        if (!fonts.isScalable(family) || fonts.isPrivateFamily(family))
            continue;
        const QString name = PlainFamily(family);
        // Two foundries' versions of one family shorten to the same name; the first keeps the row
        // and gives its styles.
        if (!listed(name))
            entries.push_back({name, StylesOfFamily(fonts, family)});
    }
    for (const char* face : kWellKnownFaces) {
        const QString name = QString::fromLatin1(face);
        if (listed(name))
            continue;
        // A well-known face is added only when the check reports no replacement and the family it
        // would use is already listed; it then takes that family's styles.
        const CFontReport report = FontCheck::Check(face, std::string());
        if (report.replaced || report.usedFamily.empty())
            continue;
        const QString used = QString::fromStdString(report.usedFamily);
        if (listed(used))
            entries.push_back({name, StylesOfFamily(fonts, used)});
    }
    QCollator collation;
    std::sort(entries.begin(), entries.end(),
              [&](const CEntry& a, const CEntry& b) { return collation.compare(a.name, b.name) < 0; });
    return entries;
}

void CFontComboBox::Fill() {
    m_entries = ReadFamilies();
    const QSignalBlocker quiet(this);
    clear();
    for (const CEntry& entry : m_entries)
        addItem(entry.name);
}

int CFontComboBox::FindEntry(const QString& name) const {
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void CFontComboBox::AddFace(const QString& name, const CFaceStyles& styles) {
    const int match = FindEntry(name);
    if (match >= 0) {
        m_entries[size_t(match)].styles = styles;
        return;
    }
    // A new face goes at the end of both lists, not in its sorted place, to keep the indices
    // equal; the next Fill drops it.
    m_entries.push_back({name, styles});
    const QSignalBlocker quiet(this);
    addItem(name);
}

bool CFontComboBox::HasFace(const std::string& face) const {
    return FindEntry(QString::fromStdString(face)) >= 0;
}

std::string CFontComboBox::GetCurrentFace() {
    const QString typed = currentText();
    if (currentIndex() >= 0 && itemText(currentIndex()) == typed)
        return typed.toStdString();
    // Text typed as "arial" matches the entry "Arial", which is selected and returned in its own
    // spelling.
    const int match = FindEntry(typed);
    if (match >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(match);
        return m_entries[size_t(match)].name.toStdString();
    }
    return typed.toStdString();
}

std::string CFontComboBox::ShownFace() const {
    const QString typed = currentText();
    const int match = FindEntry(typed);
    return match >= 0 ? m_entries[size_t(match)].name.toStdString() : typed.toStdString();
}

void CFontComboBox::SelectFace(const std::string& face) {
    const QString name = QString::fromStdString(face);
    const QSignalBlocker quiet(this);
    const int match = FindEntry(name);
    if (match >= 0) {
        setCurrentIndex(match);
    } else {
        // Clearing the selection also clears the edit text, so the name is set afterwards.
        setCurrentIndex(-1);
        setEditText(name);
    }
    // A long name shows from its start.
    lineEdit()->setCursorPosition(0);
}

CFaceStyles CFontComboBox::GetStyles(const std::string& face) const {
    const int match = FindEntry(QString::fromStdString(face));
    if (match >= 0)
        return m_entries[size_t(match)].styles;
    const CFontReport report = FontCheck::Check(face, std::string());
    const int used = FindEntry(QString::fromStdString(report.usedFamily));
    if (used >= 0)
        return m_entries[size_t(used)].styles;
    return {true, true, true, true};
}
