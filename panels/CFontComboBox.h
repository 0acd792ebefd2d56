#pragma once
// The Text panel's font list: every scalable family fontconfig knows (through Qt's font
// database), each with the styles it really has, sorted by the locale's collation. The face
// names other systems' documents use most ("Arial", "Times New Roman", ...) are listed too
// when fontconfig binds them to an installed metric-compatible family; they have that
// family's styles. The list is filled again whenever the system's font set changes.
//
// The box is editable: a typed name (at most 32 characters) picks the entry it matches.

#include <QComboBox>
#include <string>
#include <vector>

#include "viewlogic/TextStyles.h"

class CFontComboBox : public QComboBox {
    Q_OBJECT

public:
    static constexpr int kMaxTypedLength = 32;

    explicit CFontComboBox(int controlId, QWidget* parent = nullptr);

    void Fill();

    // The chosen face: the selected entry, or the entry matching the typed text (which it
    // then selects), or the typed text itself.
    std::string GetCurrentFace();
    // The same without selecting anything, for questions about the face shown.
    std::string ShownFace() const;
    // Selects the face's entry; a face the list lacks is shown as typed text.
    void SelectFace(const std::string& face);

    // The styles of a listed face; a face the list lacks has those of the family fontconfig
    // draws it with, or every style when fontconfig knows no font at all.
    CFaceStyles GetStyles(const std::string& face) const;
    bool HasFace(const std::string& face) const;
    // Lists a face with the given styles (a face with that name changes its styles), where
    // the installed fonts do not have one of the kind wanted (tests).
    void AddFace(const QString& name, const CFaceStyles& styles);

private:
    struct CEntry {
        QString name;
        CFaceStyles styles;
    };

    static std::vector<CEntry> ReadFamilies();
    int FindEntry(const QString& name) const;

    std::vector<CEntry> m_entries;
};
