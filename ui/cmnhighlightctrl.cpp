/*
 * Lets the user choose a text highlight from presets in a combo box or in a dialog of its own, and
 * paints a sample of it. The control holds the current highlight; a preset row replaces it, while
 * the custom row gives a copy to the dialog and takes it back only on OK. Inside the dialog the
 * change slots read the widgets into a temporary highlight for the sample, and the record itself
 * is written when Transfer stores. Parts switched off by flags have no widgets, so the code tests
 * each pointer before use.
 */
#include "ui/cmnhighlightctrl.h"

#include "foundation/cmnlocale.h"
#include "ui/cmncolorpopup.h"
#include "ui/cmnpixmappopup.h"
#include "ui/cmntransfer.h"
#include "ui/cmnwidgethelpers.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

const int kPictureGap = 5;
// Also the index of the "Custom..." row, which follows the presets. It has to match the cases of
// presetHighlight: a further preset needs both a case and a higher count.
const int kPresetCount = 7;

// The presets of the combo box rows, in row order.
CCmnHighlight presetHighlight(int index)
{
    // Row 0 and any index without a case give the unchanged default highlight, the plain one.
    CCmnHighlight highlight;
    switch (index) {
    case 1:
        highlight.bold = true;
        break;
    case 2:
        highlight.italic = true;
        break;
    case 3:
        highlight.underline = true;
        break;
    case 4:
        highlight.textColor = QColor(Qt::red);
        break;
    case 5:
        highlight.textColor = QColor(Qt::green);
        break;
    case 6:
        highlight.textColor = QColor(Qt::blue);
        break;
    default:
        break;
    }
    return highlight;
}

// The brush styles a hatch can take: the patterns from solid to diagonal
// crossing. Gradients and textures need more than a colour and are not
// drawn (a stored number outside the patterns draws no hatching).
bool isHatchPattern(int style)
{
    // The bounds rely on the order of Qt's enum, where the patterns from solid to diagonal
    // crossing are consecutive.
    return style >= Qt::SolidPattern && style <= Qt::DiagCrossPattern;
}

int smallIconSize(const QWidget *widget)
{
    return widget->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
}

} // namespace

// ---- Sample ------------------------------------------------------------------

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool decorationFirst, const QString &text, QWidget *parent,
                                                     Qt::WindowFlags flags)
    : CCmnFrame(parent, flags), m_decorationFirst(decorationFirst), m_text(text)
{
    setFrameShape(QFrame::StyledPanel);
}

void CCmnHighlightSampleWidget::SetHighlight(const CCmnHighlight &highlight)
{
    // An equal highlight causes no repaint, so callers may set it as often as they like.
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    update();
}

QSize CCmnHighlightSampleWidget::sizeHint() const
{
    // Measured with the widget's own font, not the highlighted one, so the hint stays the same
    // whichever highlight is shown. A text 40 pixels wide with 16 pixel icons gives a width of 40
    // * 3 / 2 + 16 + 14 = 90.
    const QFontMetrics metrics(font());
    const int icon = smallIconSize(this);
    const int width = metrics.horizontalAdvance(m_text) * 3 / 2 + icon + 14;
    const int height = std::max(metrics.height() + 4, icon + 4);
    return QSize(width, height);
}

void CCmnHighlightSampleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();

    // The range check comes before the cast below, so a stored number that is no pattern never
    // becomes a brush.
    if (m_highlight.hatchStyle != 0 && isHatchPattern(m_highlight.hatchStyle)) {
        // The pen still has the widget's normal colour here. Setting the text colour first would
        // make a hatch without its own colour take on that of the highlighted text.
        const QColor hatch = m_highlight.hatchColor.isValid() ? m_highlight.hatchColor : painter.pen().color();
        painter.fillRect(area, QBrush(hatch, Qt::BrushStyle(m_highlight.hatchStyle)));
    }

    // The text is measured below with this same font, since bold or italic letters can take
    // another width than the normal ones.
    const QFont textFont = m_highlight.ApplyToFont(font());
    painter.setFont(textFont);
    if (m_highlight.textColor.isValid())
        painter.setPen(m_highlight.textColor);

    // A decoration that cannot be loaded leaves a null picture, and the text is then centred as if
    // there were none.
    QPixmap picture;
    if (!m_highlight.decoration.isEmpty())
        picture.load(m_highlight.decoration);
    const bool hasPicture = !picture.isNull();

    const QSize textSize = QFontMetrics(textFont).size(Qt::TextSingleLine, m_text);
    int freeWidth = area.width() - textSize.width();
    if (hasPicture)
        freeWidth -= picture.width() + kPictureGap;
    // Text and picture are centred as one block. In an area 100 wide, a text of 40 and a picture
    // of 16 leave 100 - 40 - 21 = 39, so the block starts 19 from the left. A block too wide for
    // the area starts at its left edge and loses its end rather than its beginning.
    int x = area.left() + std::max(0, freeWidth / 2);
    // Centres an item of the given height; one taller than the area starts at the top edge.
    const auto top = [&area](int height) { return area.top() + std::max(0, (area.height() - height) / 2); };

    if (hasPicture && m_decorationFirst) {
        painter.drawPixmap(x, top(picture.height()), picture);
        x += picture.width() + kPictureGap;
    }
    painter.drawText(QRect(QPoint(x, top(textSize.height())), textSize), Qt::AlignCenter, m_text);
    x += textSize.width();
    if (hasPicture && !m_decorationFirst)
        painter.drawPixmap(x + kPictureGap, top(picture.height()), picture);
}

void CCmnHighlightSampleWidget::changeEvent(QEvent *event)
{
    CCmnFrame::changeEvent(event);
    // The size hint depends on the font, so the layout has to ask for it again, and the text needs
    // repainting.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        updateGeometry();
        update();
    }
}

// ---- Dialog ------------------------------------------------------------------

CCmnHighlightDialog::CCmnHighlightDialog(int flags, const QString &sampleText, QWidget *parent)
    : CCmnDialogEx(parent), m_flags(flags), m_sampleText(sampleText.isEmpty() ? QStringLiteral("Sample") : sampleText)
{
    setWindowTitle(QStringLiteral("Highlighting"));
}

void CCmnHighlightDialog::AddControls(QBoxLayout *layout)
{
    auto *grid = new QGridLayout;
    int row = 0;
    // Captures the row counter by reference and moves it on, so groups left out by a flag leave no
    // empty rows. The buddy lets the label's mnemonic reach the field.
    const auto addRow = [&](QLabel *label, QWidget *field) {
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        label->setBuddy(field);
        ++row;
    };

    // A group that is switched off creates no widgets, and its fields in the highlight pass
    // through the dialog unchanged.
    if (!(m_flags & CmnHighlightNoTextStyle)) {
        m_textStyleLabel = new QLabel(QStringLiteral("Text style:"));
        m_bold = new CCmnCheckBox(QStringLiteral("Bold"));
        m_italic = new CCmnCheckBox(QStringLiteral("Italic"));
        m_underline = new CCmnCheckBox(QStringLiteral("Underline"));
        auto *styles = new QHBoxLayout;
        styles->addWidget(m_bold);
        styles->addWidget(m_italic);
        styles->addWidget(m_underline);
        styles->addStretch(1);
        grid->addWidget(m_textStyleLabel, row, 0);
        grid->addLayout(styles, row, 1);
        // One label serves three check boxes; its mnemonic leads to the first.
        m_textStyleLabel->setBuddy(m_bold);
        ++row;
        connect(m_bold, &QCheckBox::stateChanged, this, &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold);
        connect(m_italic, &QCheckBox::stateChanged, this, &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic);
        connect(m_underline, &QCheckBox::stateChanged, this,
                &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline);
    }
    // The colour buttons offer "Default" for no colour of their own: the
    // normal text colour, and for the hatch the text's pen colour.
    if (!(m_flags & CmnHighlightNoTextColor)) {
        m_textColorLabel = new QLabel(QStringLiteral("Text %1:").arg(CmnColourWord().toLower()));
        m_textColor = new CCmnColorButton(CmnNamedColors(), CmnItemButtonDefaultEntry, QString());
        addRow(m_textColorLabel, m_textColor);
        connect(m_textColor, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor);
    }
    if (!(m_flags & CmnHighlightNoHatch)) {
        m_hatchStyleLabel = new QLabel(QStringLiteral("Hatch style:"));
        m_hatchStyle = CmnCreateBrushStyleComboBox(nullptr);
        addRow(m_hatchStyleLabel, m_hatchStyle);
        connect(m_hatchStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle);
        m_hatchColorLabel = new QLabel(QStringLiteral("Hatch %1:").arg(CmnColourWord().toLower()));
        m_hatchColor = new CCmnColorButton(CmnPastelColors(), CmnItemButtonDefaultEntry, QString());
        addRow(m_hatchColorLabel, m_hatchColor);
        connect(m_hatchColor, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor);
    }
    if (!(m_flags & CmnHighlightNoDecoration)) {
        m_decorationLabel = new QLabel(QStringLiteral("Decoration:"));
        m_decoration = new CCmnPixmapButton(CmnBuiltInPixmaps(), CmnItemButtonDefaultEntry, QString());
        addRow(m_decorationLabel, m_decoration);
        connect(m_decoration, &CCmnPixmapButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration);
    }
    if (!(m_flags & CmnHighlightNoSample)) {
        m_sample = new CCmnHighlightSampleWidget((m_flags & CmnHighlightDecorationFirst) != 0, m_sampleText);
        grid->addWidget(m_sample, row, 0, 1, 2);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
}

bool CCmnHighlightDialog::Transfer(CCmnTransferContext &context)
{
    // Stops at the first failure. A store may by then have written some fields, but the combo box
    // control copies the record only after an accepted run, so they are lost with a cancel.
    if (m_bold && !context.TransferCheckBox(m_highlight.bold, m_bold))
        return false;
    if (m_italic && !context.TransferCheckBox(m_highlight.italic, m_italic))
        return false;
    if (m_underline && !context.TransferCheckBox(m_highlight.underline, m_underline))
        return false;
    if (m_textColor && !context.TransferColorButton(m_highlight.textColor, m_textColor))
        return false;
    if (m_hatchStyle && !CmnTransferComboBoxEnumByData(context, m_highlight.hatchStyle, m_hatchStyle))
        return false;
    if (m_hatchColor && !context.TransferColorButton(m_highlight.hatchColor, m_hatchColor))
        return false;
    if (m_decoration && !context.TransferPixmapButton(m_highlight.decoration, m_decoration))
        return false;
    // Widgets that already show the loaded value send no change signal, so the sample and the
    // state of the hatch colour are set here from the record rather than left to the slots.
    if (context.IsLoading()) {
        if (m_sample)
            m_sample->SetHighlight(m_highlight);
        EnableHatchColor(m_highlight.hatchStyle);
    }
    // Reached only once the highlight's own fields have gone through; the mixin has the last word
    // on the result.
    return CCmnTabOrDialogOrPanelOrPageMixin::Transfer(context);
}

CCmnHighlight CCmnHighlightDialog::ShownHighlight() const
{
    // Starts from the record, so fields without a widget keep their stored value in the sample.
    CCmnHighlight shown = m_highlight;
    if (m_bold)
        shown.bold = m_bold->isChecked();
    if (m_italic)
        shown.italic = m_italic->isChecked();
    if (m_underline)
        shown.underline = m_underline->isChecked();
    if (m_textColor)
        shown.textColor = m_textColor->Color();
    if (m_hatchStyle) {
        // The row's data is the brush style number; the row index need not equal it.
        shown.hatchStyle = CmnComboCurrentData(m_hatchStyle);
        if (m_hatchColor)
            shown.hatchColor = m_hatchColor->Color();
    }
    if (m_decoration)
        shown.decoration = m_decoration->Filename();
    return shown;
}

void CCmnHighlightDialog::UpdateSample()
{
    if (m_sample)
        m_sample->SetHighlight(ShownHighlight());
}

void CCmnHighlightDialog::EnableHatchColor(int hatchStyle)
{
    if (!m_hatchColor)
        return;
    // Style 0 draws no hatching, so its colour has no effect. The button is only disabled: its
    // colour stays and is still stored.
    m_hatchColor->setEnabled(hatchStyle != 0);
    m_hatchColorLabel->setEnabled(hatchStyle != 0);
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold(int)
{
    // The new state is not needed as an argument, because UpdateSample reads all widgets afresh;
    // the other change slots work the same way.
    UpdateSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic(int)
{
    UpdateSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline(int)
{
    UpdateSample();
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor(const QColor &)
{
    UpdateSample();
}

void CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle(int)
{
    UpdateSample();
    // Besides the sample, the hatch style decides whether a hatch colour can be chosen.
    EnableHatchColor(CmnComboCurrentData(m_hatchStyle));
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor(const QColor &)
{
    UpdateSample();
}

void CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration(const QString &)
{
    UpdateSample();
}

// ---- Combo-box control -------------------------------------------------------

CCmnHighlightCtrl::CCmnHighlightCtrl(CCmnComboBox *combo, CCmnHighlightSampleWidget *sample, int dialogFlags,
                                     const QString &sampleText, QWidget *dialogParent, QObject *parent)
    : CCmnCtrl(parent), m_dialogFlags(dialogFlags), m_sampleText(sampleText), m_dialogParent(dialogParent),
      m_combo(combo), m_sample(sample)
{
    // A combo box that already has rows keeps them. Its first seven must then stand in the order
    // of presetHighlight, since a row is understood by its index alone; any later row opens the
    // dialog.
    if (m_combo->count() == 0) {
        const CCmnSlotBlocker blocker(this);
        for (int i = 0; i < kPresetCount; ++i)
            m_combo->addItem(presetHighlight(i).PresetName());
        m_combo->addItem(QStringLiteral("Custom..."));
    }
    // The edit field shows names; it takes no rows of its own.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes only from the user and also when the current row is chosen again.
    // So "Custom..." can be opened twice running, and setting the row in ShowHighlight does not
    // lead back here.
    connect(m_combo, QOverload<int>::of(&QComboBox::activated), this, &CCmnHighlightCtrl::Slot_activated_ComboBox);
    ShowHighlight();
}

void CCmnHighlightCtrl::SetHighlight(const CCmnHighlight &highlight)
{
    m_highlight = highlight;
    ShowHighlight();
}

void CCmnHighlightCtrl::Slot_activated_ComboBox(int index)
{
    if (SlotsBlocked())
        return;
    if (index >= 0 && index < kPresetCount) {
        // A preset replaces the whole highlight: row 4 gives red text and drops any hatch or
        // decoration set before.
        m_highlight = presetHighlight(index);
    } else {
        CCmnHighlightDialog dialog(m_dialogFlags, m_sampleText, m_dialogParent);
        // The dialog works on its own copy, starting from the current highlight, even when that
        // came from a preset.
        dialog.m_highlight = m_highlight;
        if (dialog.Exec() == QDialog::Accepted)
            m_highlight = dialog.m_highlight;
    }
    // Needed after a cancel too. The combo box has already moved to the custom row; if the
    // highlight is still the bold preset, this puts it back on row 1.
    ShowHighlight();
}

void CCmnHighlightCtrl::ShowHighlight()
{
    {
        const CCmnSlotBlocker blocker(this);
        const QString name = m_highlight.PresetName();
        // An editable combo box gets the name as text and its current row is left alone; only a
        // fixed list is moved to the matching row.
        if (m_combo->isEditable()) {
            m_combo->setEditText(name);
        } else {
            // A highlight that is no preset shows on the custom row.
            int row = m_combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            // A name that is not found gives -1, and one found behind the presets gives 7 or more;
            // both end on row 7.
            if (row < 0 || row >= kPresetCount)
                row = kPresetCount;
            // A combo box filled elsewhere may have no row 7; its selection then stays as it is.
            if (row < m_combo->count())
                m_combo->setCurrentIndex(row);
        }
    }
    if (m_sample)
        m_sample->SetHighlight(m_highlight);
}
