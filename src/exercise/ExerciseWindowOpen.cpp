// Opening the exercise window: separators, clipboard, marks and the opening prompt.

#include <QFontDatabase>

#include "prefs/PrefFile.h"
#include "app/Services.h"
#include "app/PreferencesWindow.h"
#include "exercise/ExerciseWindow.h"
#include "numbers/Platform.h"

void ExerciseWindow::prepareOpening()
{
    session.separators.dec = Platform::systemSeparators().decimal;
    readSeparatorPrefs(session.separators);

    // Paste starts disabled: what was copied before the start is not pasted, but it stays
    // on the desktop's clipboard for the other programs.
    Services::setClipboardAside();

    figuresChooser->choose(-1);
    awaitAnswer(false);

    const QStringList fonts = QFontDatabase::families();
    for (int i = fonts.size() - 1; i >= 0; --i) {
        if (fonts[i] == QLatin1String("Zapf Dingbats") || fonts[i] == QLatin1String("Monotype Sorts")) {
            session.markFont = fonts[i];
            session.tick = QStringLiteral("✓");
            session.cross = QStringLiteral("✗");
            break;
        }
    }
    if (session.tick.isEmpty()) {
        session.markFont = QStringLiteral("Geneva");
        session.tick = QStringLiteral("√");
        session.cross = QStringLiteral("X");
    }

    helpButton->setText(QStringLiteral("Teach Me"));
    session.helpPage = HelpPage::Tutorial;
    ordinaryAnswerHeading->hide();
    ordinaryAnswerText->setText(QString());
    standardAnswerHeading->hide();
    numberField->setEnabled(false);
    sumNumberField->setEnabled(false);
    feedbackLine->setText(QStringLiteral("To begin, enter your name or click a button for more info."));

    if (session.separators.group == session.separators.dec)
        PreferencesWindow::instance()->show();
}
