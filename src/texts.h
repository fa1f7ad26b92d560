// The system's own texts, in one place: GBK bytes with the text they encode beside them.
// A test checks every entry against the GBK encoding of that text.
#ifndef TESSALINE_TEXTS_H_
#define TESSALINE_TEXTS_H_

namespace tessaline {
namespace texts {

inline constexpr char kProgressText[] = "\xD5\xFD\xD4\xDA\xB4\xA6\xC0\xED\xD6\xD0...";  // 正在处理中...
inline constexpr char kFolderErrorText[] = "\xC7\xEB\xBC\xEC\xB2\xE9\xB9\xCC\xD3\xD0,\xBF\xC9\xB1\xE4,\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\xBC\xD0\xC2\xB7\xBE\xB6\xCA\xC7\xB7\xF1\xCD\xAC\xCA\xB1\xB4\xE6\xD4\xDA\n";  // 请检查固有,可变,数据文件夹路径是否同时存在\n
inline constexpr char kDictionaryErrorText[] = "\xBB\xF1\xC8\xA1\xB4\xCA\xBF\xE2\xC2\xB7\xBE\xB6\xCA\xA7\xB0\xDC\n";  // 获取词库路径失败\n
inline constexpr char kConverterErrorText[] = "\xD7\xAA\xBB\xBB\xBF\xE2\xBC\xD3\xD4\xD8\xCA\xA7\xB0\xDC\n";  // 转换库加载失败\n
inline constexpr char kMissingFolderSuffix[] = "\xB2\xBB\xB4\xE6\xD4\xDA\n";  // 不存在\n
inline constexpr char kWriteFailedSuffix[] = "\xD0\xB4\xC8\xEB\xCA\xA7\xB0\xDC\n";  // 写入失败\n
inline constexpr char kReportHeader[] = "AREA_FLAG\t\xB5\xA5\xD4\xAA\t\xD2\xAA\xCB\xD8\t\xD7\xD6\xB6\xCE\xC3\xFB\t\xD0\xD0\xBA\xC5\t\xC3\xE8\xCA\xF6\t\xCA\xE4\xB3\xF6\xD6\xB5\t\xCA\xE4\xC8\xEB\xD6\xB5";  // AREA_FLAG\t单元\t要素\t字段名\t行号\t描述\t输出值\t输入值
inline constexpr char kFunctionText[] = "\xB6\xE0\xD3\xEF\xD1\xD4\xD7\xAA\xBB\xBB\xB9\xA4\xBE\xDF";  // 多语言转换工具
inline constexpr char kDictionaryListText[] = "\xB4\xCA\xD7\xE9\xB7\xD6\xCE\xF6.nds\xA3\xAC\xB7\xD6\xB4\xCA\xD7\xD6\xB5\xE4.nds\xA3\xAC\xB8\xF1\xCA\xBD\xCA\xB6\xB1\xF0.dat\xA3\xAC\xD0\xC2\xB4\xCA\xCA\xB6\xB1\xF0.nds\n\xD7\xAA\xBB\xBB\xD7\xD6\xB5\xE4.dat\xA3\xAC\xD4\xC1\xC6\xB4\xB7\xAD\xD2\xEB.dat\xA3\xAC\xBA\xBA\xC6\xB4\xB7\xAD\xD2\xEB.dat\n\xB9\xCC\xD3\xD0\xB7\xD6\xB4\xCA.nds";  // 词组分析.nds，分词字典.nds，格式识别.dat，新词识别.nds\n转换字典.dat，粤拼翻译.dat，汉拼翻译.dat\n固有分词.nds
inline constexpr char kKindBilingual[] = "\xCB\xAB\xD3\xEF\xD7\xAA\xBB\xBB";  // 双语转换
inline constexpr char kKindSimpTrad[] = "\xBC\xF2\xB7\xB1\xCC\xE5\xD7\xAA\xBB\xBB";  // 简繁体转换
inline constexpr char kKindWidth[] = "\xC8\xAB\xB0\xEB\xBD\xC7\xD7\xAA\xBB\xBB";  // 全半角转换
inline constexpr char kLineEmptyOutput[] = "\xCE\xAA\xBF\xD5";  // 为空
inline constexpr char kLineSimpToTrad[] = "\xBC\xF2""2\xB7\xB1";  // 简2繁
inline constexpr char kLineTradToSimp[] = "\xB7\xB1""2\xBC\xF2";  // 繁2简
inline constexpr char kFullWidthBar[] = "\xA3\xFC";  // ｜
inline constexpr char kFullWidthOpenBracket[] = "\xA3\xA8";  // （
inline constexpr char kFullWidthCloseBracket[] = "\xA3\xA9";  // ）
inline constexpr char kMiddleDot[] = "\xA1\xA4";  // ·
inline constexpr char kFullWidthHyphen[] = "\xA3\xAD";  // －
inline constexpr char kOpenTitleMark[] = "\xA1\xB6";  // 《
inline constexpr char kCloseTitleMark[] = "\xA1\xB7";  // 》
inline constexpr char kIdeographicSpace[] = "\xA1\xA1";  // 　
inline constexpr char kIdeographicComma[] = "\xA1\xA2";  // 、
inline constexpr char kFullWidthComma[] = "\xA3\xAC";  // ，
inline constexpr char kDegreeSign[] = "\xA1\xE3";  // °
inline constexpr char kSouthChinaSea[] = "\xC4\xCF\xBA\xA3";  // 南海

// Descriptions of the change lines that are plain ASCII.
inline constexpr char kLineExistingReplaced[] = "A->B";
inline constexpr char kLineExistingKept[] = "A";
inline constexpr char kLineDictionary[] = "B";
inline constexpr char kLineTranslated[] = "B2";
inline constexpr char kLineOther[] = "C";
// The width-conversion change lines carry the conversion kind's own name.
inline constexpr const char* kLineWidth = kKindWidth;

}  // namespace texts
}  // namespace tessaline

#endif  // TESSALINE_TEXTS_H_
