#include "player/elements/hypertext_document.h"

#include "core/file_search.h"
#include "platform/desktop/failure.h"
#include "platform/desktop/files.h"
#include "platform/pictures/picture_loader.h"
#include "player/show_context.h"

namespace vantrell {

namespace {

QImage LoadBackPicture(const PageHeader &header, const ShowContext &context)
{
    if (header.BackPicture.isEmpty())
        return {};
    const FileSearch search = context.Search();
    QString stored = header.BackPicture;
    const QString path = ResolveFileOrWarn(stored, &search);
    QImage picture;
    SkipOnFailure([&] { picture = LoadPicture(path, context.Stop); });
    return picture;
}

} // namespace

HypertextDocument HypertextDocument::Open(const QString &file, const ShowContext &context)
{
    HypertextDocument document{file};
    SkipOnFailure([&document] {
        document.Body = ReadTextFile(document.File);
        document.Header = ParseHypertextHeader(document.Body);
    });
    document.BackPicture = LoadBackPicture(document.Header, context);
    return document;
}

HypertextDocument HypertextDocument::TurnedTo(const QString &pageName,
                                              const ShowContext &context) const
{
    QString text = ReadTextFile(File);
    const PageHeader header = ParseHypertextHeader(text);
    return {File, header, LoadBackPicture(header, context), Body, pageName};
}

HypertextPage HypertextDocument::Render(QSize pixels, qreal pixelRatio) const
{
    return RenderHypertext(Header, Body, PageName, {pixels, pixelRatio, BackPicture});
}

} // namespace vantrell
