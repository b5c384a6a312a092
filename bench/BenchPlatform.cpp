#include "BenchPlatform.h"

BenchPlatform::BenchPlatform(const QString &gameDir) : gameDir(gameDir) {}

QString BenchPlatform::storedGameDir()
{
    ++directoryReads;
    sinceDirectoryRead.start();
    return gameDir;
}

void BenchPlatform::storeGameDir(const QString &dir)
{
    gameDir = dir;
}

QString BenchPlatform::chooseDirectory(QWidget *, const QString &)
{
    return QString();
}

void BenchPlatform::showMessage(QWidget *, MessageIcon, const QString &, const QString &text)
{
    ++messages;
    lastMessage = text;
}

bool BenchPlatform::askYesNo(QWidget *, const QString &, const QString &)
{
    // Only asked when another program changed the files, which nothing does
    // while the benchmark runs.
    return true;
}

void BenchPlatform::endProgram() {}
