/*
 * Keeps the installed Shell in a file-local pointer; until install is called, current hands back a
 * shell that does nothing.
 */
#include "exercise/Shell.h"

namespace {

class NoShell final : public Shell {
public:
    void refreshMenus() override {}
    void quit() override {}
};

Shell *s_shell = nullptr;

}  // namespace

Shell &Shell::current()
{
    static NoShell none;
    return s_shell ? *s_shell : none;
}

void Shell::install(Shell *shell) { s_shell = shell; }
