// SPDX-License-Identifier: GPL-3.0-or-later
// Real MusicXML nobody here wrote (the unofficial MusicXML test suite and the
// reference's examples, read from the shared folder beside the repository):
// each file's verdict against a reading of its own, kept as a table. Any
// change in what is read or refused fails, so a change must be meant: the
// table found is written beside the test program to be looked at and kept.
#include "RealXmlCheck.h"

#include <QtTest>

using namespace velmora;

namespace {

QString tableOf(const QString& corpus)
{
    QStringList rows;
    for (const QString& folder : QDir(corpus).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QString& name : QDir(corpus + "/" + folder).entryList({ "*.xml", "*.musicxml", "*.mxl" }, QDir::Files, QDir::Name)) {
            const test::FileVerdict verdict = test::verdictOf(corpus + "/" + folder + "/" + name);
            rows << folder + "/" + name + "\t" + test::nameOf(verdict.verdict) + "\t" + QString::fromStdString(verdict.detail);
        }
    }
    return rows.join('\n') + '\n';
}

} // namespace

class RealXmlTest : public QObject {
    Q_OBJECT
private slots:
    void everyRealFileReadsAsItsTableSays()
    {
        const QString corpus = QStringLiteral(VELMORA_REAL_XML_DIR);
        if (!QDir(corpus).exists())
            QSKIP(qPrintable("no real MusicXML at " + corpus + " (the shared folder beside the repository)"));
        const QString found = tableOf(corpus);
        QFile expectedFile(QStringLiteral(VELMORA_SOURCE_DIR "/tests/score/real-xml-verdicts.tsv"));
        QVERIFY(expectedFile.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString expected = QString::fromUtf8(expectedFile.readAll());
        if (found != expected) {
            QFile out("real-xml-verdicts.tsv");
            if (out.open(QIODevice::WriteOnly | QIODevice::Text))
                out.write(found.toUtf8());
            const QStringList want = expected.split('\n'), got = found.split('\n');
            for (const QString& row : got)
                if (!want.contains(row))
                    qWarning("now:  %s", qPrintable(row));
            for (const QString& row : want)
                if (!got.contains(row))
                    qWarning("was:  %s", qPrintable(row));
            QFAIL(qPrintable("the verdicts changed; the table found is " + QFileInfo(out).absoluteFilePath()));
        }
        // No file is read as other notes without a word.
        QVERIFY(!found.contains("\tother notes, silently\t"));
    }
};

QTEST_GUILESS_MAIN(RealXmlTest)
#include "tst_real_xml.moc"
