// Conversion between the game files' bytes and the text shown in the editor.
//
// The game files are Windows-1252. The mapping here is one-to-one over all 256
// byte values: the five bytes that code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number, so
// decoding then encoding any byte string gives the same bytes back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Cp1252 {

QString decode(QByteArrayView bytes);

// Returns false, and leaves *out untouched, when the text holds a character
// the code page cannot hold.
bool encode(QStringView text, QByteArray *out);

bool canEncode(QChar c);
bool canEncode(QStringView text);

// The byte of the upper- or lower-case form of a character, where that form is
// also in the code page; otherwise the byte itself.
unsigned char toUpper(unsigned char byte);
unsigned char toLower(unsigned char byte);

} // namespace Cp1252
