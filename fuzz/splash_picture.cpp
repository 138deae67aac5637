// The splash picture beside cardio_assess: fuzzed bytes as that file.

#include "splash_picture.h"
#include "fuzz_checks.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The folder and path are static, made once per process, so every input overwrites the same
    // file.
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("cardio_assess.bmp"));
    {
        // The inner block closes the file, which writes out its bytes before readSplashPicture
        // opens it.
        QFile file(path);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write", path);
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    const QSize screen(790, 590);
    // A picture that is taken must be non-null and must fit within the 790 by 590 screen passed
    // in.
    if (const std::optional<QImage> picture = readSplashPicture(path, screen)) {
        fuzz::require(!picture->isNull(), "null picture taken");
        fuzz::require(picture->width() <= screen.width() && picture->height() <= screen.height(),
            "picture larger than the screen");
    }
    return 0;
}
