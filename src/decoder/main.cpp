#include "decoder/confinement.h"
#include "decoder/pictures/picture_job.h"
#include "decoder/refusal.h"
#include "decoder/tables/table_job.h"
#include "decoder/wire/outcome.h"
#include "decoder/wire/picture_wire.h"
#include "decoder/wire/table_wire.h"

#include <QFile>
#include <QStringList>

#include <cstdlib>

using namespace vantrell;

namespace {

QByteArray RunJob(const QString &job, const QStringList &arguments, const QByteArray &input)
{
    if (job == wire::PictureJob)
        return decoder::RunPictureJob(arguments.value(0), input);
    if (job == wire::TableJob)
        return decoder::RunTableJob(arguments, input);
    throw decoder::Refusal("Unknown job: " + job);
}

QByteArray ReadInput()
{
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    return input.readAll();
}

int Finish(QFile &output, wire::Outcome outcome, const QByteArray &bytes)
{
    return output.write(bytes) == bytes.size() ? outcome : EXIT_FAILURE;
}

} // namespace

int main(int argc, char *argv[])
{
    decoder::Confine();
    QFile output;
    decoder::ReserveStandardOutput(output);

    const QStringList arguments(argv, argv + argc);
    try {
        const QByteArray answer = RunJob(arguments.value(1), arguments.mid(2), ReadInput());
        return Finish(output, wire::Answered, answer);
    } catch (const decoder::Refusal &refusal) {
        return Finish(output, wire::Refused, refusal.what());
    }
}
