// SPDX-License-Identifier: GPL-3.0-or-later
#include "panes/mask_cache.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <utility>

#include "panes/label_face.h"

namespace tallix {
namespace {

// Keeps masks in a hash that is filled from the file at first use and written back whole. Find and
// Add both read the file first, and Save does nothing until something has been added. The header's
// magic, format and build decide whether a file is used at all, and Load takes over its masks only
// once every entry has passed its checks. Save and Load must agree on the order and types of the
// fields.
constexpr quint32 kMagic = 0x54584D43;  // "TXMC"
// Raise this when the fields Save writes change, so that Load ignores files of the earlier layout.
constexpr quint32 kFormat = 1;
// Bounds that no real cache reaches; a file beyond them is not ours.
constexpr qint64 kMaxFileBytes = qint64{32} * 1024 * 1024;
constexpr quint32 kMaxMasks = 20000;
// Also keeps width times height within 16,777,216, well inside an int.
constexpr qint32 kMaxSide = 4096;

}  // namespace

MaskCache::MaskCache(QString path, QByteArray build) : path_(std::move(path)), build_(std::move(build)) {}

QImage MaskCache::Find(const QByteArray& key) {
    Read();
    return masks_.value(key);
}

void MaskCache::Add(const QByteArray& key, const QImage& mask) {
    // Reading must come first: a later Load would replace masks_ and lose the mask added here, and
    // Save would write a file without the earlier masks.
    Read();
    masks_.insert(key, mask);
    changed_ = true;
}

void MaskCache::Load() {
    // Set before anything can fail, so a missing or rejected file is not tried again at each Find.
    loaded_ = true;
    if (path_.isEmpty()) return;
    QFile file(path_);
    if (file.size() > kMaxFileBytes || !file.open(QIODevice::ReadOnly)) return;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    QByteArray build;
    quint32 count = 0;
    in >> magic >> format >> build >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat || build != build_ ||
        count > kMaxMasks) {
        return;
    }
    // Filled apart from masks_, so that a failure halfway leaves the cache empty rather than
    // partly filled.
    QHash<QByteArray, QImage> masks;
    for (quint32 i = 0; i < count; ++i) {
        QByteArray key;
        qint32 width = 0;
        qint32 height = 0;
        double ratio = 0;
        QByteArray coverage;
        in >> key >> width >> height >> ratio >> coverage;
        // Writing the ratio test as a negation also rejects NaN, which compares false with
        // everything.
        if (in.status() != QDataStream::Ok || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
            !(ratio > 0) || coverage.size() != qsizetype(width) * height) {
            return;  // a damaged file: nothing of it is used
        }
        QImage mask(width, height, QImage::Format_Alpha8);
        // Copied row by row because QImage pads its rows to four bytes: a mask 5 wide has rows of
        // 8 bytes in memory but 5 in the file.
        for (int y = 0; y < height; ++y)
            std::memcpy(mask.scanLine(y), coverage.constData() + qsizetype(y) * width, width);
        mask.setDevicePixelRatio(ratio);
        masks.insert(key, mask);
    }
    masks_ = std::move(masks);
}

bool MaskCache::Save() {
    // With nothing new to write this succeeds even without a path.
    if (!changed_) return true;
    if (path_.isEmpty()) return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormat << build_ << quint32(masks_.size());
    for (auto it = masks_.cbegin(); it != masks_.cend(); ++it) {
        const QImage mask = it.value().convertToFormat(QImage::Format_Alpha8);
        QByteArray coverage(qsizetype(mask.width()) * mask.height(), Qt::Uninitialized);
        for (int y = 0; y < mask.height(); ++y) {
            std::memcpy(coverage.data() + qsizetype(y) * mask.width(), mask.constScanLine(y), mask.width());
        }
        out << it.key() << qint32(mask.width()) << qint32(mask.height()) << double(mask.devicePixelRatio()) << coverage;
    }
    // The commit puts the new file in place of the old; on an earlier return the old one stays.
    // changed_ stays set after a failure, so a later call tries again.
    if (out.status() != QDataStream::Ok || !file.commit()) return false;
    changed_ = false;
    return true;
}

// Built once, at the first call, which needs the application object to exist for the program's
// path.
MaskCache& LabelMaskCache() {
    static MaskCache cache = [] {
        // A rebuilt or updated program, toolkit or rasteriser draws anew.
        const QFileInfo program(QCoreApplication::applicationFilePath());
        const QByteArray build = program.absoluteFilePath().toUtf8() + '\n' + QByteArray::number(program.size()) +
                                 '\n' + QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '\n' +
                                 qVersion() + '\n' + LabelRasteriserVersion();
        // Without a cache folder (no home) the masks are drawn at every start.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        return MaskCache(folder.isEmpty() ? QString() : folder + QStringLiteral("/tallix/label-masks"), build);
    }();
    return cache;
}

}  // namespace tallix
