#include "decoder/refusal.h"
#include "decoder/wire/outcome.h"

#include <QFile>
#include <QStringList>

using namespace vantrell;

namespace {

QByteArray RunJob(const QString &job, const QStringList &, const QByteArray &)
{
    throw decoder::Refusal("Unknown job: " + job);
}

QByteArray ReadInput()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    return input.readAll();
}

int Finish(wire::Outcome outcome, const QByteArray &bytes)
{
    QFile output;
    output.open(stdout, QIODevice::WriteOnly);
    output.write(bytes);
    return outcome;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    try {
        return Finish(wire::Answered, RunJob(arguments.value(0), arguments.mid(1), ReadInput()));
    } catch (const decoder::Refusal &refusal) {
        return Finish(wire::Refused, refusal.what());
    }
}
