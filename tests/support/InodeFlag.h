// A file-system flag (immutable, append-only) set on a file for as long as
// the object lives, to make writes fail in ways that bind the superuser too.
// isSet() tells whether the file system and the user allowed it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class InodeFlag
{
public:
    InodeFlag(const QString &path, int flag) : m_path(QFile::encodeName(path)), m_flag(flag)
    {
        m_set = change(true);
    }
    ~InodeFlag()
    {
        if (m_set)
            change(false);
    }
    InodeFlag(const InodeFlag &) = delete;
    InodeFlag &operator=(const InodeFlag &) = delete;

    bool isSet() const { return m_set; }

private:
    bool change(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | m_flag) : (flags & ~m_flag);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    int m_flag;
    bool m_set = false;
};
