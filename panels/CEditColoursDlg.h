#pragma once
// The Edit Colors dialog: its own grid (12 rows of 14 cells) on the program's colour table,
// the three component bars of the current colour with the colour well that shows it, and
// Add, Update, Delete and Apply. Edits change the table at once; Cancel puts back the
// colours the table had when the dialog opened. OK with a current colour that no cell holds
// asks whether to add it (3045: Yes adds, No goes on, Cancel stays in the dialog), then
// sorts the table and hands back the first cell holding the selected colour.

#include <QDialog>
#include <QMessageBox>
#include <cstdint>
#include <functional>
#include <vector>

class CAppColourTable;
class CColourPaletteWnd;
class CTPComponentBar;
class IEditDocument;
class QPushButton;

// The square that shows the current colour.
class CColourWell : public QWidget {
    Q_OBJECT

public:
    explicit CColourWell(QWidget* parent = nullptr);
    void ShowCurrent();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CEditColoursDlg : public QDialog {
    Q_OBJECT

public:
    // Asks question 3045; tests answer it themselves.
    using Question = std::function<QMessageBox::StandardButton(QWidget* parent)>;

    // `document` (may be null) is what Apply colours.
    CEditColoursDlg(CAppColourTable& table, int index, IEditDocument* document, QWidget* parent = nullptr);

    CColourPaletteWnd* GetGrid() const { return m_grid; }
    CTPComponentBar* GetBar(int id) const;
    CColourWell* GetWell() const { return m_well; }
    QPushButton* GetButton(int id) const;
    // The cell the Color panel selects after OK.
    int GetChosenIndex() const { return m_chosen; }
    void SetQuestion(Question question) { m_question = std::move(question); }

    void accept() override;
    void reject() override;

private:
    QPushButton* AddButton(int id, int textId, const QRect& where);
    void UpdateButtons();

    CAppColourTable& m_table;
    std::vector<uint32_t> m_saved;
    IEditDocument* m_document;
    CColourPaletteWnd* m_grid;
    std::vector<CTPComponentBar*> m_bars;
    CColourWell* m_well;
    std::vector<QPushButton*> m_buttons;
    int m_chosen = 0;
    Question m_question;
};
