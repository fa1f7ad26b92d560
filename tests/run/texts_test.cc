// Every system text is the GBK encoding of the text written beside it.
#include "texts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/gbk.h"

namespace tessaline {
namespace {

using test::gbk;

// The constants hold GBK bytes, while the readable texts here are UTF-8 and are converted before
// the comparison. A wrong byte in a constant or a changed wording on one side alone makes its row
// fail.
TEST(TextsTest, BytesAreTheGbkEncodingOfTheText) {
  // The name goes into the failure trace, since GBK bytes are hard to recognise in the output.
  // Holding the bytes as std::string makes the comparison go by content and not by pointer.
  struct Case { const char* name; std::string bytes; const char* utf8; };
  // Rows are listed by hand, so a new constant is checked only once it has a row here.
  const Case cases[] = {
    {"kProgressText", texts::kProgressText, "正在处理中..."},
    {"kFolderErrorText", texts::kFolderErrorText, "请检查固有,可变,数据文件夹路径是否同时存在\n"},
    {"kDictionaryErrorText", texts::kDictionaryErrorText, "获取词库路径失败\n"},
    {"kConverterErrorText", texts::kConverterErrorText, "转换库加载失败\n"},
    {"kMissingFolderSuffix", texts::kMissingFolderSuffix, "不存在\n"},
    {"kWriteFailedSuffix", texts::kWriteFailedSuffix, "写入失败\n"},
    {"kReportHeader", texts::kReportHeader, "AREA_FLAG\t单元\t要素\t字段名\t行号\t描述\t输出值\t输入值"},
    {"kFunctionText", texts::kFunctionText, "多语言转换工具"},
    {"kDictionaryListText", texts::kDictionaryListText, "词组分析.nds，分词字典.nds，格式识别.dat，新词识别.nds\n转换字典.dat，粤拼翻译.dat，汉拼翻译.dat\n固有分词.nds"},
    {"kKindBilingual", texts::kKindBilingual, "双语转换"},
    {"kKindSimpTrad", texts::kKindSimpTrad, "简繁体转换"},
    {"kKindWidth", texts::kKindWidth, "全半角转换"},
    {"kLineEmptyOutput", texts::kLineEmptyOutput, "为空"},
    {"kLineSimpToTrad", texts::kLineSimpToTrad, "简2繁"},
    {"kLineTradToSimp", texts::kLineTradToSimp, "繁2简"},
    {"kFullWidthBar", texts::kFullWidthBar, "｜"},
    {"kFullWidthOpenBracket", texts::kFullWidthOpenBracket, "（"},
    {"kFullWidthCloseBracket", texts::kFullWidthCloseBracket, "）"},
    {"kMiddleDot", texts::kMiddleDot, "·"},
    {"kFullWidthHyphen", texts::kFullWidthHyphen, "－"},
    {"kOpenTitleMark", texts::kOpenTitleMark, "《"},
    {"kCloseTitleMark", texts::kCloseTitleMark, "》"},
    {"kIdeographicSpace", texts::kIdeographicSpace, "　"},
    {"kIdeographicComma", texts::kIdeographicComma, "、"},
    {"kFullWidthComma", texts::kFullWidthComma, "，"},
    {"kDegreeSign", texts::kDegreeSign, "°"},
    {"kSouthChinaSea", texts::kSouthChinaSea, "南海"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gbk(c.utf8), c.bytes);
  }
}

TEST(TextsTest, DictionaryListIsTheLongestValueAt108Bytes) {
  // The size counts bytes, not characters: eight file names of 12 bytes, five full-width commas of
  // 2 and two line feeds make 96 + 10 + 2 = 108.
  EXPECT_EQ(108u, std::string(texts::kDictionaryListText).size());
}

}  // namespace
}  // namespace tessaline
