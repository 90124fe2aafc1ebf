#include "support/project_fixtures.h"

namespace vantrell {

QByteArray ProjectFields(QByteArray text)
{
    return text.replace(';', "\x01\r\n");
}

QByteArray EveryKindOfNumber(int version)
{
    if (version == 1)
        return ProjectFields(
            "Tarnwick;Run 1-;9600.5;7200;7;1;1;15;"
            "9;1;9;1;9;1;9;2;9;0;9;0;9;0;9;0;9;3;9;4;9;5;9;6;9;0;9;7;9;0;"
            "1;2;0;0;0;0;0;0;9;10;11;12;13;14;0;0;17;18;19;20;0;0;0;0;25;26;27;28;29;30;"
            "caf\xE9.txt;-1;0;0;1;Arial;12.5;255;2,3;68;100;"
            "clip.AVI;300;400;3;4;1;2;70;4;5;"
            "sea.bmp;500;600;5;6;114;1-;"
            "shop/.dat;700;800;7;8;SELECT * FROM t;dBASE III;"
            "tune.mid;1;50;"
            "2.5.wai;"
            "-101.cor;"
            "1.cac;15;16;"
            "Hello\r\nyou\n.msg;3;"
            " .qus;Two?|2||1|2;"
            "book.hpt;900;1000;21;22;"
            "letter.rtf;1100;1200;23;24;"
            "3,5.hid;"
            "7.Mcr;VALUE1=1\r\nRUN 2;"
            "3.cdp;60;");
    return ProjectFields(
        "Tarnwick Vantrell 98;Run 1-3\r\nEnd;9600;7200;7;1;1;16;"
        "1;1;1;2;0;0;0;0;3;4;5;6;0;7;0;0;"
        "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;31;-32;"
        "/bücher/日本.txt;True;False;False;True;Arial;12;255;2,3;68;100;"
        "clip.AVI;300;400;1;2;70;4;5;"
        "sea.bmp;500;600;114;1-;200;"
        "shop/.dat;700;800;SELECT * FROM t;dBASE III;"
        "tune.mid;1;50;9;"
        "2.5.wai;1;"
        "-101.cor;"
        "1.cac;"
        "Hello\r\nyou\n.msg;3;"
        " .qus;Two?|2||1|2;"
        "book.hpt;900;1000;7;8;"
        "letter.rtf;1100;1200;"
        "3,5.hid;"
        "7.Mcr;VALUE1=1\r\nRUN 2;"
        "3.cdp;60;"
        "Nofile.del;");
}

} // namespace vantrell
