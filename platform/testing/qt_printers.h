#pragma once
// Readable Qt values in test failure messages. QString lives in the global namespace, so its
// printer must as well for GoogleTest to find it.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// A Qt text in a failure message, in the terminal's encoding: the one place a test's text
// becomes bytes on the terminal.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toLocal8Bit().constData();
}

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : "") << '"' << list[i] << '"';
    }
    *os << '}';
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ") " << r.width() << 'x' << r.height();
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << size.width() << 'x' << size.height();
}

inline void PrintTo(const QMargins& m, std::ostream* os)
{
    *os << "margins " << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom();
}
