#include "ui/U_Flipsy2.h"

#include "ui/radio_group.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/spin_entry.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <cmath>

TForm1* Form1 = nullptr;

namespace {

// The layout's lengths are pixels at this density.
constexpr double kDesignDpi = 120.0;

QFont ArialFont(int points, bool bold, bool italic = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal, italic);
    font.setUnderline(underline);
    return font;
}

// Edges rather than sizes are rounded, so that controls which touch in the layout still touch.
QRect ScaledRect(double scale, int left, int top, int width, int height)
{
    const auto edge = [scale](int design) { return static_cast<int>(std::lround(design * scale)); };
    return QRect(QPoint(edge(left), edge(top)),
                 QPoint(edge(left + width) - 1, edge(top + height) - 1));
}

}  // namespace

QPoint CentredTopLeft(const QSize& frame, const QRect& screen)
{
    return QPoint(screen.left() + std::max(0, (screen.width() - frame.width()) / 2),
                  screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    // Qt reports the density of the screen in device-independent pixels; scaling by it keeps the
    // layout's proportions and gives the design's pixel counts on a 120 dpi screen.
    const double scale = logicalDpiY() / kDesignDpi;
    const auto place = [scale](QWidget* widget, int left, int top, int width, int height) {
        widget->setGeometry(ScaledRect(scale, left, top, width, height));
    };
    // These labels fit themselves to their text; only their top-left corner is laid out.
    const auto placeFitted = [scale](QLabel* label, int left, int top) {
        label->move(ScaledRect(scale, left, top, 0, 0).topLeft());
        label->adjustSize();
    };
    const auto makeLabel = [](const char* name, const char* text, QWidget* parent) {
        auto* label = new QLabel(QString::fromUtf8(text), parent);
        label->setObjectName(QString::fromUtf8(name));
        return label;
    };

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Flipsy V2.0"));
    setFont(ArialFont(10, false));
    setFixedSize(ScaledRect(scale, 0, 0, 888, 643).size());

    StaticText1 = new ClickLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAutoSize(false);
    StaticText1->setFont(ArialFont(10, true, false, true));
    StaticText1->setFontColor(Qt::blue);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setCaption(QString::fromUtf8(kCreditText));
    place(StaticText1, 0, 620, 888, 23);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    place(Panel1, 0, 0, 888, 620);

    Label1 = makeLabel("Label1", "Number of coins(3 to 10)", Panel1);
    placeFitted(Label1, 512, 64);
    Label2 = makeLabel("Label2", "Number to reverse for each turn (2 to # of coins)", Panel1);
    placeFitted(Label2, 512, 136);

    Proto = new ClickLabel(Panel1);
    Proto->setObjectName(QStringLiteral("Proto"));
    Proto->setFont(ArialFont(14, true));
    Proto->setCaption(QStringLiteral("H"));
    Proto->move(ScaledRect(scale, 504, 328, 0, 0).topLeft());

    Label3 = makeLabel("Label3", "Click letters to select coins to flip", Panel1);
    Label3->setFont(ArialFont(10, true));
    placeFitted(Label3, 504, 256);
    Label4 = makeLabel("Label4", "Flip will occur when 5 have been selected  ", Panel1);
    Label4->setFont(ArialFont(10, true));
    placeFitted(Label4, 504, 276);
    Label5 = makeLabel("Label5", "Reclick a selected letter to unselect it.  ", Panel1);
    Label5->setFont(ArialFont(10, true));
    placeFitted(Label5, 504, 296);
    Label6 = makeLabel("Label6", "Change all Heads to Tails", Panel1);
    Label6->setFont(ArialFont(12, true, true, true));
    placeFitted(Label6, 504, 216);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab belongs to the window's focus cycle, not to the text.
    Memo1->setTabChangesFocus(true);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xDD));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(QString::fromUtf8(kHelpText));
    place(Memo1, 24, 54, 449, 387);

    NbrCoinsEdt = new SpinEntry(Panel1);
    NbrCoinsEdt->setObjectName(QStringLiteral("NbrCoinsEdt"));
    NbrCoinsEdt->setMinValue(3);
    NbrCoinsEdt->setMaxValue(10);
    NbrCoinsEdt->setValue(7);
    place(NbrCoinsEdt, 512, 88, 57, 29);

    NbrReverseEdt = new SpinEntry(Panel1);
    NbrReverseEdt->setObjectName(QStringLiteral("NbrReverseEdt"));
    NbrReverseEdt->setMinValue(2);
    NbrReverseEdt->setMaxValue(7);
    NbrReverseEdt->setValue(5);
    place(NbrReverseEdt, 512, 160, 57, 29);

    ResetBtn = new QPushButton(QStringLiteral("Reset coins"), Panel1);
    ResetBtn->setObjectName(QStringLiteral("ResetBtn"));
    place(ResetBtn, 500, 371, 117, 29);

    GroupBox1 = new QGroupBox(QStringLiteral("Program search"), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QPalette framePalette = GroupBox1->palette();
    framePalette.setColor(QPalette::Window, QColor(0xE7, 0xFA, 0xEC));
    GroupBox1->setPalette(framePalette);
    GroupBox1->setAutoFillBackground(true);
    place(GroupBox1, 512, 424, 345, 185);

    // Not filled: it shows the frame's background through.
    NbrSolutionsGrp = new RadioGroup(QStringLiteral("Solutions to show"),
                                     {QStringLiteral("Shortest  solution"),
                                      QStringLiteral("First 10 solutions"),
                                      QStringLiteral("First 100 solutions")},
                                     GroupBox1);
    NbrSolutionsGrp->setObjectName(QStringLiteral("NbrSolutionsGrp"));
    NbrSolutionsGrp->setItemIndex(0);
    place(NbrSolutionsGrp, 72, 24, 193, 105);

    SearchBtn = new QPushButton(QStringLiteral("Search for solutions"), GroupBox1);
    SearchBtn->setObjectName(QStringLiteral("SearchBtn"));
    place(SearchBtn, 68, 140, 205, 29);

    // Creation order is the Tab order: Memo1, the two entries, the reset button, the chosen
    // solution count, the search button. Memo1 takes the focus when the window first activates.
    Memo1->setFocus();

    // The entries' change handlers come after their values, so loading them runs no handler.
    connect(StaticText1, &ClickLabel::clicked, this, &TForm1::StaticText1Click);
    connect(SearchBtn, &QPushButton::clicked, this, &TForm1::SearchBtnClick);
    connect(ResetBtn, &QPushButton::clicked, this, &TForm1::ResetBtnClick);
    connect(NbrCoinsEdt, &SpinEntry::changed, this, &TForm1::NbrCoinsEdtChange);
    connect(Proto, &ClickLabel::clicked, this, &TForm1::ProtoClick);
    connect(NbrReverseEdt, &SpinEntry::changed, this, &TForm1::NbrReverseEdtChange);

    // The frame is unknown until the window has been shown, so the client area is centred.
    move(CentredTopLeft(size(), QGuiApplication::primaryScreen()->availableGeometry()));

    FormCreate();
}

void TForm1::changeEvent(QEvent* event)
{
    // Qt reports activation again after every modal box and on coming back from another
    // application; the board is reset on the first activation only.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
        activatedOnce_ = true;
        ResetBtnClick();
    }
    QWidget::changeEvent(event);
}

void TForm1::StaticText1Click()
{
    // Whether a browser opens is the desktop's business; nothing is reported either way.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kCreditUrl)));
}

// The handlers below are wired to their events; the coin row and the search command are not
// built yet, so they do nothing.

void TForm1::SearchBtnClick()
{
}

void TForm1::FormCreate()
{
}

void TForm1::ResetBtnClick()
{
}

void TForm1::NbrCoinsEdtChange()
{
}

void TForm1::ProtoClick()
{
}

void TForm1::NbrReverseEdtChange()
{
}
