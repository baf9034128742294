// Opening the exercise window: separators, clipboard, marks and the opening prompt.

#include <QFontDatabase>

#include "prefs/PrefFile.h"
#include "app/Services.h"
#include "app/Window2.h"
#include "exercise/Window1.h"
#include "numbers/Platform.h"

void Window1::Event_Open()
{
    Module1.separators.dec = Platform::systemSeparators().decimal;
    ReadSeparatorPrefs(Module1.separators);

    Services::setClipboardText(QString());

    PopupMenu1->setListIndex(-1);
    OKButton->hide();

    const QStringList fonts = QFontDatabase::families();
    for (int i = fonts.size() - 1; i >= 0; --i) {
        if (fonts[i] == QLatin1String("Zapf Dingbats") || fonts[i] == QLatin1String("Monotype Sorts")) {
            Module1.Fon = fonts[i];
            Module1.Tik = QStringLiteral("✓");
            Module1.Cros = QStringLiteral("✗");
            break;
        }
    }
    if (Module1.Tik.isEmpty()) {
        Module1.Fon = QStringLiteral("Geneva");
        Module1.Tik = QStringLiteral("√");
        Module1.Cros = QStringLiteral("X");
    }

    HelpButton->setText(QStringLiteral("Teach Me"));
    Module1.w = 0;
    StaticText5->hide();
    StaticText6->setText(QString());
    StaticText7->hide();
    NumberField->setEnabled(false);
    EquationNumber->setEnabled(false);
    RorWStaticText->setText(QStringLiteral("To begin, enter your name or click a button for more info."));

    if (Module1.separators.group == Module1.separators.dec)
        Window2::instance()->show();
}
