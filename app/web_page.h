#pragma once
// The web page the program runs in: the language asked for in its address ("?lang=en"), which
// stands where the desktop program has its --language option, and the page's loading indicator.

#include <QString>
#include <string>

namespace app {

// The value of `lang` in the address's query, or an empty string.
std::string languageInAddress(const QString& address);

// The language the page's address asks for; empty outside a browser.
std::string pageLanguage();

// Tells the page that the title window is drawn: it puts its loading indicator away, and keeps
// the moment (performance.now()) as window.hemodynamicsShownAt. Nothing outside a browser.
void announceTitleShown();

}  // namespace app
