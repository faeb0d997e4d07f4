// SPDX-License-Identifier: GPL-3.0-or-later
// "Class results": the result files a teacher opens (or a folder of them) in
// one sortable table, a row for each pupil, with the measures the class most
// missed and every file refused with its reason; written out as CSV, and the
// assignment's worksheet printed from it.
#pragma once

#include "ClassResults.h"
#include "Language.h"

#include <QWidget>

#include <memory>

class QLabel;
class QTableWidget;

namespace velmora {

class MusicFont;

class ClassResultsWindow : public QWidget {
    Q_OBJECT
public:
    ClassResultsWindow(const Language& language, std::shared_ptr<const MusicFont> font, QWidget* parent = nullptr);

    // Result files, or folders of them, added to those already open.
    void addFiles(const QStringList& paths);
    void clear();
    const ClassTable& table() const { return m_table; }
    QTableWidget* tableView() const { return m_rows; }
    // What "Export as CSV…" and "Worksheet…" write, without asking where: false
    // (the window says why) when they cannot.
    bool exportCsv(const QString& path);
    bool printWorksheet(const QString& assignmentPath, const QString& pdfPath);
    QString notice() const;

private:
    QString translated(const char* source, const char* comment = nullptr) const;
    void showTable();
    void askForFiles(bool folder);
    void askWhereToExport();
    void askForWorksheet();
    QStringList header() const;

    Language m_language;
    std::shared_ptr<const MusicFont> m_font;
    QStringList m_paths;
    ClassTable m_table;
    QTableWidget* m_rows = nullptr; // tblClass
    QLabel* m_missed = nullptr; // lbMostMissed
    QLabel* m_refused = nullptr; // lbRefused
    QLabel* m_notice = nullptr; // lbClassNotice
};

} // namespace velmora
