// Opening the exercise window: separators, clipboard, marks and the opening prompt.

#include <QFontDatabase>

#include "prefs/PrefFile.h"
#include "app/Services.h"
#include "app/PreferencesWindow.h"
#include "exercise/Window1.h"
#include "numbers/Platform.h"

void Window1::Event_Open()
{
    // The system's decimal separator is stored first, so ReadSeparatorPrefs starts from it.
    session.separators.dec = Platform::systemSeparators().decimal;
    ReadSeparatorPrefs(session.separators);

    Services::setClipboardText(QString());

    PopupMenu1->setListIndex(-1);
    OKButton->hide();

    // Families are scanned from the end, so the last matching family in the list wins; if neither
    // is present, tick stays as it was and the check below decides the fallback.
    const QStringList fonts = QFontDatabase::families();
    for (int i = fonts.size() - 1; i >= 0; --i) {
        if (fonts[i] == QLatin1String("Zapf Dingbats") || fonts[i] == QLatin1String("Monotype Sorts")) {
            session.markFont = fonts[i];
            session.tick = QStringLiteral("✓");
            session.cross = QStringLiteral("✗");
            break;
        }
    }
    // The fallback marks apply only when no family above matched and tick is still empty.
    if (session.tick.isEmpty()) {
        session.markFont = QStringLiteral("Geneva");
        session.tick = QStringLiteral("√");
        session.cross = QStringLiteral("X");
    }

    HelpButton->setText(QStringLiteral("Teach Me"));
    session.helpPage = 0;
    StaticText5->hide();
    StaticText6->setText(QString());
    StaticText7->hide();
    NumberField->setEnabled(false);
    EquationNumber->setEnabled(false);
    RorWStaticText->setText(QStringLiteral("To begin, enter your name or click a button for more info."));

    // Equal group and decimal separators cannot be told apart, so the preferences window is shown
    // for the student to change them.
    if (session.separators.group == session.separators.dec)
        PreferencesWindow::instance()->show();
}
