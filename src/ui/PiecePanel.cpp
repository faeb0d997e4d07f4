// SPDX-License-Identifier: GPL-3.0-or-later
#include "PiecePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace velmora {

PiecePanel::PiecePanel(const Language& language, std::vector<LibraryPiece> library, QWidget* parent)
    : QGroupBox(parent)
    , m_language(language)
    , m_library(std::move(library))
{
    setObjectName("studioPiece");
    setTitle(translated("Piece"));
    auto* form = new QFormLayout(this);
    m_pieces = new QComboBox(this);
    m_pieces->setObjectName("cbPieces");
    m_pieces->setAccessibleName(translated("Pieces"));
    m_pieces->addItem(translated("Generated lines"), QString());
    for (const LibraryPiece& piece : m_library)
        m_pieces->addItem(translated("Level %1: %2", "a library piece's level and title").arg(piece.level).arg(piece.title), piece.path);
    auto* open = new QPushButton(translated("&Open piece…"), this);
    open->setObjectName("btOpenPiece");
    open->setToolTip(
        translated("A MusicXML file (.musicxml, .mxl or .xml) or a MIDI file (.mid), as notation programs save them (Ctrl+O)"));
    auto* pieceRow = new QHBoxLayout;
    pieceRow->addWidget(m_pieces, 1);
    pieceRow->addWidget(open);
    form->addRow(pieceRow);
    m_title = new QLabel(this);
    m_title->setObjectName("lblPiece");
    m_title->setWordWrap(true);
    form->addRow(m_title);
    m_leftOut = new QLabel(this);
    m_leftOut->setObjectName("lblPieceLeftOut");
    m_leftOut->setWordWrap(true);
    form->addRow(m_leftOut);
    m_hands = new QComboBox(this);
    m_hands->setObjectName("cbPieceHands");
    m_hands->addItem(translated("Both hands"), -1);
    m_hands->addItem(translated("Right hand"), 0);
    m_hands->addItem(translated("Left hand"), 1);
    form->addRow(translated("Han&ds:"), m_hands); // Alt+D reaches the hands from the keyboard
    m_from = new QSpinBox(this);
    m_from->setObjectName("sbPieceFrom");
    m_to = new QSpinBox(this);
    m_to->setObjectName("sbPieceTo");
    m_loop = new QCheckBox(translated("Loop"), this);
    m_loop->setObjectName("cbPieceLoop");
    m_loop->setToolTip(translated("The measures again and again until stopped"));
    auto* measuresRow = new QHBoxLayout;
    measuresRow->addWidget(m_from);
    measuresRow->addWidget(new QLabel(QStringLiteral("–"), this));
    measuresRow->addWidget(m_to);
    measuresRow->addWidget(m_loop);
    form->addRow(translated("Measures:"), measuresRow);
    auto* saveMusicXml = new QPushButton(translated("Save as &MusicXML…"), this);
    saveMusicXml->setObjectName("btSaveMusicXml");
    saveMusicXml->setToolTip(translated("The piece's measures, or the page of the last run, for a notation program"));
    auto* worksheet = new QPushButton(translated("&Worksheet as PDF…"), this);
    worksheet->setObjectName("btWorksheet");
    worksheet->setToolTip(translated("The same as a page to print, with its title and level"));
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveMusicXml);
    saveRow->addWidget(worksheet);
    form->addRow(saveRow);

    connect(m_pieces, &QComboBox::activated, this, [this](int index) { emit libraryPieceChosen(m_pieces->itemData(index).toString()); });
    connect(open, &QPushButton::clicked, this, &PiecePanel::openRequested);
    connect(saveMusicXml, &QPushButton::clicked, this, &PiecePanel::saveMusicXmlRequested);
    connect(worksheet, &QPushButton::clicked, this, &PiecePanel::worksheetRequested);
    const auto changed = [this] {
        if (!m_showing)
            emit choiceChanged();
    };
    connect(m_hands, &QComboBox::currentIndexChanged, this, changed);
    connect(m_from, &QSpinBox::valueChanged, this, [this, changed](int from) {
        if (m_to->value() < from)
            m_to->setValue(from);
        changed();
    });
    connect(m_to, &QSpinBox::valueChanged, this, [this, changed](int to) {
        if (m_from->value() > to)
            m_from->setValue(to);
        changed();
    });
    connect(m_loop, &QCheckBox::toggled, this, changed);
    showPiece({}, 0, 1, {});
}

QString PiecePanel::translated(const char* source, const char* comment) const
{
    return m_language.translate(staticMetaObject.className(), source, comment);
}

void PiecePanel::showPiece(const QString& title, int measures, int staves, const QString& leftOut)
{
    m_showing = true;
    const bool piece = !title.isEmpty();
    m_title->setText(piece ? QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()) : QString());
    m_title->setVisible(piece);
    m_leftOut->setText(leftOut);
    m_leftOut->setVisible(!leftOut.isEmpty());
    for (QSpinBox* box : { m_from, m_to })
        box->setRange(1, std::max(1, measures));
    m_from->setValue(1);
    m_to->setValue(std::max(1, measures));
    m_hands->setCurrentIndex(0);
    m_hands->setEnabled(piece && staves > 1);
    for (QWidget* control : std::initializer_list<QWidget*> { m_from, m_to, m_loop })
        control->setEnabled(piece);
    if (!piece)
        m_pieces->setCurrentIndex(0);
    m_showing = false;
}

void PiecePanel::showChoice(const PieceChoice& choice)
{
    m_showing = true;
    m_hands->setCurrentIndex(std::clamp(choice.hand + 1, 0, 2));
    m_from->setValue(choice.first + 1);
    m_to->setValue(choice.last < 0 ? m_to->maximum() : choice.last + 1);
    m_loop->setChecked(choice.loop);
    m_showing = false;
}

PieceChoice PiecePanel::choice() const
{
    return { m_hands->currentData().toInt(), m_from->value() - 1, m_to->value() - 1, m_loop->isChecked() };
}

} // namespace velmora
