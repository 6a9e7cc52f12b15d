// Qt's standard dialogs speak German whatever the system's language: the program loads Qt's
// German translations at start. The system language of this test program is English.
#include "support/qtapplicationenvironment.h"
#include "system/qtfiledialogs.h"
#include "system/qttranslations.h"

#include <gtest/gtest.h>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace pindor;

namespace {

// An English system: without the translations everything here would be English.
const bool English = [] {
    qputenv("LANGUAGE", "en");
    qputenv("LC_ALL", "C.UTF-8");
    return true;
}();

FileDialogOptions options()
{
    return {"Pindor-Termindatei bestimmen", {"Termindateien (*.ini)"}, "ini", QDir::tempPath()};
}

// The text of the dialog's button that takes the file.
QString acceptButtonText(QFileDialog& dialog)
{
    // Qt's own dialog, as every desktop without a dialog of its own shows it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const QPushButton* accept = dialog.acceptMode() == QFileDialog::AcceptOpen
                                    ? buttons->button(QDialogButtonBox::Open)
                                    : buttons->button(QDialogButtonBox::Save);
    return accept->text();
}

TEST(QtTranslations, FileAndColourDialogsAreGerman)
{
    ASSERT_TRUE(English);
    ASSERT_TRUE(installGermanQtTranslations(*QCoreApplication::instance()));

    const auto open = createOpenFileDialog(options(), nullptr);
    EXPECT_EQ(acceptButtonText(*open), "&Öffnen");
    EXPECT_EQ(open->findChild<QLabel*>("lookInLabel")->text(), "Suchen in:");
    const auto save = createNewFileDialog(options(), nullptr);
    EXPECT_EQ(acceptButtonText(*save), "S&peichern");
    EXPECT_EQ(save->findChild<QLabel*>("fileTypeLabel")->text(), "Dateien des Typs:");

    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    QStringList labels;
    for (const QLabel* label : colours.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Grundfar&ben")) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains("&Benutzerdefinierte Farben")) << labels.join(" | ").toStdString();
    EXPECT_EQ(colours.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
              "Abbrechen");
}

}  // namespace
