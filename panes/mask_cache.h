// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coverage masks kept on disk between runs, so that a start draws its keypad
// from label masks an earlier run has drawn. A file belongs to one "build":
// the program file, the toolkit and the rasteriser that drew its masks; a
// file written by another build, or one that does not read back whole, is
// ignored and written afresh.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

namespace tallix {

class MaskCache {
public:
    // An empty path keeps the masks of this run only.
    MaskCache(QString path, QByteArray build);

    // The mask stored under the key, or a null image. The file is read at the
    // first call.
    QImage Find(const QByteArray& key);
    // Reads the file now, unless it was read already: the first paint's
    // masks are then ready before it.
    void Read() {
        if (!loaded_) Load();
    }
    void Add(const QByteArray& key, const QImage& mask);
    // Writes the file (atomically) when masks were added since it was read;
    // false when it cannot be written.
    bool Save();

private:
    void Load();

    QString path_;
    QByteArray build_;
    QHash<QByteArray, QImage> masks_;
    bool loaded_ = false;
    bool changed_ = false;
};

// The cache of the key-label masks, in the user's cache folder.
MaskCache& LabelMaskCache();

}  // namespace tallix
