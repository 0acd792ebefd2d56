/*
 * Builds the pages of the Startup Wizard, each with its controls beside the same side picture. The
 * pages share one CStartupFlow: the user's input is written to it at once, and what to show is
 * read back from it. Enter, or ShowQuestion on the question page, has to run when a page comes up,
 * because the constructors leave the flow's captions, lists and answers unfilled. Where filling a
 * control would write back to the flow, its signals are blocked meanwhile. Changed, Submitted and
 * Chosen report the user's actions to whoever listens.
 */
#include "app/CStartupPages.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/C3DFileDialog.h"
#include "app/CHintBox.h"
#include "toolkit/PicturePainting.h"
#include "archive/CArchive.h"
#include "base/CTextEncoding.h"
#include "resources/strings/StringTable.h"
#include "resources/strings/WizardStringIds.h"
#include "picture/C3DBitmap.h"
#include "wizards/CStartupFlow.h"
#include "wizards/CWizardDescriptor.h"

namespace {

QString Text(int id) {
    return QString::fromUtf8(StringTable::Load(id));
}

// Texts in templates may be Windows-1252 (written on Windows) or UTF-8.
QString FromStored(const std::string& s) {
    return QString::fromStdString(DisplayUtf8(s));
}

QImage PreviewImage(const C3DBitmap* bitmap) {
    // A missing or unloaded bitmap gives a null image, so callers can pass the result on without
    // checking.
    return bitmap && bitmap->IsLoaded() ? PicturePainting::ToImage(bitmap->Picture()) : QImage();
}

// Each page: the side picture at its left, the page's own controls beside it.
QVBoxLayout* PageLayout(QWidget* page) {
    // Built with the page as parent, the row becomes the page's layout, so the page must not have
    // one yet. The returned column belongs to that row and takes all the width the picture leaves.
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new CSidePicture(page));
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    return column;
}

QLabel* Caption(QWidget* parent, int id) {
    auto* caption = new QLabel(parent);
    // The control's number serves as its object name, by which findChild can look it up.
    caption->setObjectName(QString::number(id));
    caption->setWordWrap(true);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    return caption;
}

CHintBox* Hint(QWidget* parent) {
    return new CHintBox(parent);
}

// The lines of a text object are separated by carriage returns; the edit box uses "\n".
QString ToEditText(const std::string& answer) {
    // Reverses FromEditText for the line ends: a stored "A\rB" is edited as "A\nB" and goes back
    // as "A\rB".
    return FromStored(answer).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
std::string FromEditText(const QString& text) {
    // The result is UTF-8 whatever encoding the stored text had, since toStdString writes nothing
    // else.
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
}

}  // namespace

// --- side picture

CSidePicture::CSidePicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::number(kControlId));
    setFixedWidth(150);
}

void CSidePicture::paintEvent(QPaintEvent*) {
    // Loaded at the first paint and then shared by the side pictures of all pages.
    static const QImage picture(QStringLiteral(":/app/wizard-side.png"));
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PicturePainting::FitRect(picture.size(), rect()), picture);
}

// --- start page

namespace {

// One row of the table below: `id` names the button, `mode` is its number in the button group and
// so what a click hands to the flow. A new start choice needs only a new row, as the constructor
// builds the buttons from the table in order.
struct CStartButton {
    int id;
    EWizardMode mode;
    const char* picture;
    int label;
};
constexpr CStartButton kStartButtons[] = {
    {125, EWizardMode::kTextEffect, ":/app/wizard-text-effect.png", WizardString::kTextEffectLabel},
    {126, EWizardMode::kInstantScene, ":/app/wizard-instant-scene.png", WizardString::kInstantSceneLabel},
    {127, EWizardMode::kEmptyScene, ":/app/wizard-empty-scene.png", WizardString::kEmptySceneLabel},
    {111, EWizardMode::kExistingScene, ":/app/wizard-existing-scene.png", WizardString::kExistingSceneLabel},
};

// Pressed: the picture in colour; not pressed: the same faded to grey.
QIcon TwoStateIcon(const char* resource) {
    const QImage on(QString::fromLatin1(resource));
    // The detour through eight-bit grey drops the colours; the second conversion only returns to a
    // full-colour format for the pixmap.
    QImage off = on.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(on), QIcon::Normal, QIcon::On);
    icon.addPixmap(QPixmap::fromImage(off), QIcon::Normal, QIcon::Off);
    return icon;
}

}  // namespace

CStartupPage::CStartupPage(CStartupFlow& flow, QWidget* parent) : QWidget(parent), m_flow(flow) {
    setObjectName(QString::number(kDialogId));
    QVBoxLayout* column = PageLayout(this);
    // An empty widget that reserves the heading's place in the layout; paintEvent draws the words
    // over its area. The accessible name supplies the text that the widget itself does not
    // contain.
    m_heading = new QWidget(this);
    m_heading->setObjectName(QString::number(kHeadingId));
    m_heading->setMinimumHeight(36);
    m_heading->setAccessibleName(Text(WizardString::kWhatToDo));
    column->addWidget(m_heading);
    m_buttons = new QButtonGroup(this);
    m_buttons->setExclusive(true);
    for (const CStartButton& b : kStartButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::number(b.id));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setIcon(TwoStateIcon(b.picture));
        button->setIconSize(QSize(96, 72));
        button->setText(Text(b.label));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_buttons->addButton(button, int(b.mode));
        column->addWidget(button);
    }
    column->addStretch(1);
    // idClicked comes from clicks only, so the setChecked in Enter neither presses a button in the
    // flow nor emits Changed.
    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int mode) {
        m_flow.PressStartButton(EWizardMode(mode));
        emit Changed();
    });
}

void CStartupPage::Enter() {
    // The group finds no button for a mode outside the table; the buttons then stay as they are.
    if (QAbstractButton* pressed = m_buttons->button(int(m_flow.GetPressedButton())))
        pressed->setChecked(true);
}

QAbstractButton* CStartupPage::Button(int id) const {
    // Null when no button has this number.
    return findChild<QAbstractButton*>(QString::number(id));
}

void CStartupPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(20);
    heading.setBold(true);
    heading.setItalic(true);
    painter.setFont(heading);
    painter.setPen(QColor(0, 0, 220));
    // The heading widget is a direct child, so its geometry is already in this page's coordinates.
    painter.drawText(m_heading->geometry(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     Text(WizardString::kWhatToDo));
}

// --- category page

C3DCategoryPage::C3DCategoryPage(CStartupFlow& flow, QWidget* parent) : QWidget(parent), m_flow(flow) {
    setObjectName(QString::number(kDialogId));
    QVBoxLayout* column = PageLayout(this);
    m_caption = Caption(this, kCaptionId);
    column->addWidget(m_caption);
    auto* grid = new QGridLayout;
    for (int i = 0; i < kRadioCount; ++i) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QString::number(kFirstRadioId + i));
        // Fills columns of five from the top: radio 7 goes to row 2, column 1.
        grid->addWidget(radio, i % 5, i / 5);
        connect(radio, &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of choice toggles two radios, the old one off and the new one on; only the
            // second may reach the flow.
            if (!on)
                return;
            m_flow.CheckCategory(i);
            ShowHint();
        });
        m_radios.push_back(radio);
    }
    column->addLayout(grid);
    column->addStretch(1);
    m_hint = Hint(this);
    column->addWidget(m_hint);
}

void C3DCategoryPage::Enter() {
    m_caption->setText(Text(m_flow.GetCaptionId()));
    const std::vector<std::string> names = m_flow.OfferedCategories();
    // The radios are made once and reused, and radio i stands for category i. With three names,
    // radios 0 to 2 are shown and the rest hidden; names beyond kRadioCount get no radio.
    for (int i = 0; i < kRadioCount; ++i) {
        QRadioButton* radio = m_radios[size_t(i)];
        const bool shown = size_t(i) < names.size();
        radio->setVisible(shown);
        if (shown)
            radio->setText(FromStored(names[size_t(i)]));
    }
    if (!names.empty()) {
        // Blocked, so marking the first radio does not call CheckCategory. With no names nothing
        // is marked, and the hint is still refreshed below.
        const QSignalBlocker block(m_radios[0]);
        m_radios[0]->setChecked(true);
    }
    ShowHint();
}

void C3DCategoryPage::ShowHint() {
    m_hint->SetText(FromStored(m_flow.GetCategoryHint()));
}

// --- template list

C3DSceneWizard::C3DSceneWizard(CStartupFlow& flow, QWidget* parent) : QWidget(parent), m_flow(flow) {
    setObjectName(QString::number(kDialogId));
    QVBoxLayout* column = PageLayout(this);
    m_caption = Caption(this, kCaptionId);
    column->addWidget(m_caption);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(kListId));
    row->addWidget(m_list, 1);
    m_preview = new CPreviewFrame(this);
    m_preview->setObjectName(QString::number(kPreviewId));
    m_preview->setFixedSize(160, 160);
    row->addWidget(m_preview, 0, Qt::AlignTop);
    column->addLayout(row, 1);
    m_hint = Hint(this);
    column->addWidget(m_hint);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int index) {
        // The row is -1 when the list has no current entry.
        m_flow.SelectTemplate(index);
        ShowSelected();
        emit Changed();
    });
}

void C3DSceneWizard::Enter() {
    m_caption->setText(Text(m_flow.GetCaptionId()));
    m_hint->SetText(Text(m_flow.GetListHintId()));
    {
        // Without the block, clear() would report row -1 and SelectTemplate would overwrite the
        // flow's selection before setCurrentRow reads it. As the handler stays silent,
        // ShowSelected is called by hand afterwards.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const std::string& description : m_flow.TemplateList())
            m_list->addItem(FromStored(description));
        m_list->setCurrentRow(m_flow.GetSelectedTemplate());
    }
    ShowSelected();
}

void C3DSceneWizard::ShowSelected() {
    const CWizardDescriptor* selected = m_flow.SelectedTemplate();
    // With no template selected a null image replaces the previous preview.
    m_preview->SetPicture(PreviewImage(selected ? &selected->GetPreview() : nullptr));
}

// --- questions

C3DTextWizard::C3DTextWizard(CStartupFlow& flow, QWidget* parent) : QWidget(parent), m_flow(flow) {
    setObjectName(QString::number(kDialogId));
    QVBoxLayout* column = PageLayout(this);
    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QString::number(kPromptId));
    column->addWidget(m_prompt);
    column->addSpacing(10);
    m_answer = new QPlainTextEdit(this);
    m_answer->setObjectName(QString::number(kAnswerId));
    m_answer->setAccessibleName(QStringLiteral("Answer"));
    m_prompt->setBuddy(m_answer);
    column->addWidget(m_answer);
    column->addStretch(1);
    m_hint = Hint(this);
    m_hint->SetText(Text(WizardString::kReplaceTextHint));
    column->addWidget(m_hint);
    // Stored at every edit, so the flow has the current text whenever the user moves on and
    // nothing needs collecting from the box.
    connect(m_answer, &QPlainTextEdit::textChanged, this, [this] { StoreAnswer(); });
    // The box would otherwise take Enter as a new line; the filter sees the key first.
    m_answer->installEventFilter(this);
}

bool C3DTextWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_answer && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return is the main key and Enter the one on the keypad. Only Ctrl makes a difference:
        // Shift+Enter submits too.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ControlModifier)) {
            emit Submitted();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Inserted by hand, since the event is swallowed; the insertion raises textChanged, so
            // the new line is stored as well.
            m_answer->insertPlainText(QStringLiteral("\n"));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void C3DTextWizard::ShowQuestion() {
    m_prompt->setText(FromStored(m_flow.CurrentPrompt()));
    const int line = m_prompt->fontMetrics().height();
    m_prompt->setFixedHeight(line + 5);
    {
        // Without the block, filling the box would run StoreAnswer and write the answer back
        // re-encoded although the user typed nothing.
        const QSignalBlocker block(m_answer);
        m_answer->setPlainText(ToEditText(m_flow.CurrentAnswer()));
    }
    // A text of several lines gets room for them; one line for the usual short answer.
    const int lines = std::max(1, m_answer->document()->blockCount());
    // Room for one to four lines: "A\rB\rC" has three blocks and gets three, a text of six gets
    // four and scrolls. With a line spacing of 16 and a frame of 1, three lines make 48 + 5 + 2 +
    // 8 = 63 pixels.
    m_answer->setFixedHeight(m_answer->fontMetrics().lineSpacing() * std::min(lines, 4) + 5 +
                             2 * m_answer->frameWidth() + 8);
    // With everything selected, the first key typed replaces the suggested answer.
    m_answer->selectAll();
    m_answer->setFocus();
}

void C3DTextWizard::StoreAnswer() {
    m_flow.SetCurrentAnswer(FromEditText(m_answer->toPlainText()));
}

// --- existing scenes

C3DOpenWizard::C3DOpenWizard(CStartupFlow& flow, PreviewReader reader, Browser browser, QWidget* parent)
    : QWidget(parent), m_flow(flow), m_reader(std::move(reader)), m_browser(std::move(browser)) {
    setObjectName(QString::number(kDialogId));
    QVBoxLayout* column = PageLayout(this);
    auto* row = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(kListId));
    row->addWidget(m_list, 1);
    auto* side = new QVBoxLayout;
    m_preview = new CPreviewFrame(this);
    m_preview->setObjectName(QString::number(kPreviewId));
    m_preview->setFixedSize(160, 160);
    side->addWidget(m_preview);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QString::number(kBrowseId));
    side->addWidget(browse);
    side->addStretch(1);
    row->addLayout(side);
    column->addLayout(row, 1);
    m_hint = Hint(this);
    column->addWidget(m_hint);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int index) {
        m_flow.SelectRecentFile(index);
        ShowSelected();
    });
    connect(browse, &QPushButton::clicked, this, [this] {
        // Without a browser function the path is empty, which is treated like a dialog that
        // returned nothing: the earlier choice stays.
        const std::string path = m_browser ? m_browser(this) : std::string();
        if (path.empty())
            return;
        // The flow takes the path before the signal, so a listener of Chosen can already read it
        // there.
        m_flow.ChooseFile(path);
        emit Chosen();
    });
}

QString C3DOpenWizard::ShortenedPath(const QString& path, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // "/data/work/scenes/logo.orv" becomes "/da.../logo.orv": the first three characters, enough
    // for a drive such as "C:/", and the file name.
    return path.left(3) + QStringLiteral(".../") + QFileInfo(path).fileName();
}

void C3DOpenWizard::Enter() {
    m_hint->SetText(Text(WizardString::kExistingSceneHint));
    // The list is filled on the first visit only; later visits just reset the marked row. Row
    // numbers go to SelectRecentFile as they are, so the rows must keep the order of RecentFiles.
    if (!m_filled) {
        m_filled = true;
        const QSignalBlocker block(m_list);
        // A viewport of 50 pixels or less, as before the page has its final size, would shorten
        // nearly every path, so 300 is assumed instead.
        const int width = m_list->viewport()->width() > 50 ? m_list->viewport()->width() : 300;
        for (const std::string& path : m_flow.RecentFiles()) {
            const QString full = QString::fromStdString(path);
            auto* item = new QListWidgetItem(ShortenedPath(full, m_list->fontMetrics(), width), m_list);
            item->setToolTip(full);
        }
    }
    {
        const QSignalBlocker block(m_list);
        // Row -1 marks nothing when there are no recent files. The block keeps SelectRecentFile
        // from being called on entry.
        m_list->setCurrentRow(m_flow.RecentFiles().empty() ? -1 : 0);
    }
    ShowSelected();
}

void C3DOpenWizard::ShowSelected() {
    // Stays null without a path, without a reader or after a damaged file; SetPicture still gets
    // it, so no earlier preview remains. The path comes from the flow, not from the marked row.
    QImage picture;
    const std::string& path = m_flow.GetChosenPath();
    if (!path.empty() && m_reader) {
        try {
            const std::unique_ptr<C3DBitmap> bitmap = m_reader(path);
            picture = PreviewImage(bitmap.get());
        } catch (const CArchiveException&) {
            // A damaged document has no preview; opening it says what is wrong.
        }
    }
    m_preview->SetPicture(picture);
    m_list->setToolTip(QString::fromStdString(path));
}
