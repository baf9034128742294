#pragma once
// The captions of the two sources of numbers ("Tallimo", "You, the User") in the exercise
// window's set-up panel and in its copy on the program help's practice tab: the chosen
// source's caption, and the other's.

#include <QColor>

namespace SourceCaptions {

inline const QColor kChosen{89, 23, 186};
inline const QColor kNotChosen{180, 180, 180};

}  // namespace SourceCaptions
