// Without libFuzzer: runs a fuzz target once on each file named on the command line, or on
// each file of a folder named there, so that the committed corpus replays as a test.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace
{

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList files { path };
        if (QFileInfo(path).isDir()) {
            files.clear();
            const QDir folder(path);
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
                files << folder.filePath(name);
        }
        for (const QString &file : std::as_const(files)) {
            if (!replay(file))
                return 1;
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fputs("usage: FUZZ_TARGET FILE_OR_FOLDER...\n", stderr);
        return 1;
    }
    std::printf("%d inputs replayed\n", inputs);
    return 0;
}
