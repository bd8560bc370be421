// Writes the blank company logo of a new user's order e-mails: a plain white
// picture that keeps the mail's heading in shape until the user chooses a
// logo of their own in the options. Run by the build.

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QImage logo(160, 48, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QSaveFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly) || !logo.save(&file, "JPG"))
        return 1;
    return file.commit() ? 0 : 1;
}
