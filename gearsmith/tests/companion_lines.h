#pragma once
// Lines of the library's sample skill and vehicle files, for companion files written in a test.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace gearsmith {

// `count` skill lines from line `from` of the sample.
inline QByteArray SkillLines(int from, int count)
{
    QByteArray text;
    QFile sample(QStringLiteral(KES_SOURCE_DIR "/library/tests/data/skills_v6.rpg"));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = sample.readAll().split('\n');
    for (int i = from; i < from + count && i < lines.size(); ++i) {
        text += lines[i].trimmed() + "\r\n";
    }
    return text;
}

// The vehicle line of the kind from the library's sample.
inline QByteArray VehicleLine(char typeCode)
{
    QFile sample(QStringLiteral(KES_SOURCE_DIR "/vehicles/tests/data/every_kind.veh"));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
    for (const QByteArray& line : sample.readAll().split('\n')) {
        if (line.startsWith(QByteArray(1, typeCode) + ",")) {
            return line.trimmed() + "\r\n";
        }
    }
    return {};
}

} // namespace gearsmith
