/*
 * Turns a finished Review into one HTML string. renderReviewPage writes the totals as complete
 * tables and the change lines as a JSON array, then appends the script, which parses that array,
 * fills the empty table body and runs the filters. Text from the reports goes through escapeHtml
 * where it becomes markup and through jsonString where it becomes data. Markup, style and script
 * are tied together by element ids, class names and column order, so a change to one has to be
 * carried over to the others.
 */
#include "review_page.h"

#include <cstdio>
#include <set>

#include "host_texts.h"

namespace tessaline {
namespace host {
namespace {

// The names after .flag are keys from kFlagNames, which the script sets as classes on its marks; a
// key without a rule of its own, such as han or cut, keeps the red of .flag. The raw string leaves
// the backslashes of the sort arrows for CSS to read.
const char kStyle[] = R"css(
body { font: 14px/1.4 sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; margin: 0 0 .3em; }
h2 { font-size: 1.1em; margin: 1.2em 0 .4em; }
.totals { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-start; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 2px 6px; text-align: left; vertical-align: top; }
th { background: #f0f0f0; }
#lines th { cursor: pointer; user-select: none; position: sticky; top: 0; }
#lines th.sorted::after { content: " \25B2"; }
#lines th.sorted.desc::after { content: " \25BC"; }
td.num { text-align: right; }
tr.flagged td { background: #fff6e0; }
.flag { display: inline-block; margin: 0 3px 2px 0; padding: 0 4px; border-radius: 3px;
        background: #c0392b; color: #fff; font-size: 12px; white-space: nowrap; }
.flag.c { background: #7f8c8d; }
.flag.inconsistent { background: #8e44ad; }
.flag.empty { background: #d35400; }
.filters { margin: .6em 0; display: flex; flex-wrap: wrap; gap: .8em; align-items: center; }
.filters label { white-space: nowrap; }
.reports { color: #555; font-size: 12px; }
)css";

// chosen holds indexes into lines. choose() rebuilds it from the filters and calls order(), which
// sorts it and calls render(), which builds the rows of one page. Page buttons therefore need
// render() alone, a heading click order(), a filter change the whole chain. Values go in through
// textContent, so they are not parsed as markup. Equal sort keys are ordered by index, and
// descending order reverses that too. render() clamps the page: with 450 lines at 200 a page,
// page=9 in the address shows page 3. That page is set after the first choose(), once chosen is
// filled.
const char kScript[] = R"js(
(function () {
  // Each line: [report:line, area, unit, table, field, record, description, input, output, flags].
  var lines = JSON.parse(document.getElementById('lines-data').textContent);
  var keys = ['report', 'area', 'unit', 'table', 'field', 'record', 'code', 'input', 'output', 'flags'];
  var numeric = {area: true, record: true};
  var table = document.getElementById('lines');
  var body = table.tBodies[0];
  var heads = table.tHead.rows[0].cells;
  var selects = {};
  ['unit', 'table', 'field', 'code', 'flag'].forEach(function (key) {
    selects[key] = document.getElementById('filter-' + key);
  });
  var search = document.getElementById('filter-text');
  var pageSize = document.getElementById('page-size');
  var shown = document.getElementById('shown');
  var range = document.getElementById('range');
  var chosen = [], page = 0, sortColumn = -1, descending = false;

  // Only one page of rows is in the document at a time: a run of many work folders has far
  // more lines than a browser lays out quickly.
  function render() {
    var size = Number(pageSize.value);
    var pages = Math.max(1, Math.ceil(chosen.length / size));
    if (page >= pages) page = pages - 1;
    if (page < 0) page = 0;
    var first = page * size, last = Math.min(chosen.length, first + size);
    var fragment = document.createDocumentFragment();
    for (var i = first; i < last; i++) {
      var line = lines[chosen[i]];
      var row = document.createElement('tr');
      row.dataset.index = String(chosen[i]);
      row.dataset.flags = line[9];
      if (line[9]) row.className = 'flagged';
      for (var c = 0; c < 9; c++) {
        var cell = document.createElement('td');
        cell.textContent = String(line[c]);
        if (numeric[keys[c]]) cell.className = 'num';
        row.appendChild(cell);
      }
      var flags = document.createElement('td');
      line[9].split(' ').forEach(function (flag) {
        if (!flag) return;
        var mark = document.createElement('span');
        mark.className = 'flag ' + flag;
        mark.textContent = flag;
        mark.title = labels[flag] || flag;
        flags.appendChild(mark);
      });
      row.appendChild(flags);
      fragment.appendChild(row);
    }
    body.textContent = '';
    body.appendChild(fragment);
    shown.textContent = String(chosen.length);
    range.textContent = chosen.length === 0 ? 'none' : (first + 1) + '-' + last + ' of ' + chosen.length;
    document.body.setAttribute('data-shown', String(chosen.length));
    document.body.setAttribute('data-page', String(page + 1));
  }

  function choose() {
    var text = search.value.toLowerCase();
    chosen = [];
    for (var i = 0; i < lines.length; i++) {
      var line = lines[i], keep = true;
      if (selects.unit.value && line[2] !== selects.unit.value) keep = false;
      if (keep && selects.table.value && line[3] !== selects.table.value) keep = false;
      if (keep && selects.field.value && line[4] !== selects.field.value) keep = false;
      if (keep && selects.code.value && line[6] !== selects.code.value) keep = false;
      if (keep && selects.flag.value &&
          (' ' + line[9] + ' ').indexOf(' ' + selects.flag.value + ' ') < 0) keep = false;
      if (keep && text && line.join('\t').toLowerCase().indexOf(text) < 0) keep = false;
      if (keep) chosen.push(i);
    }
    order();
  }

  function order() {
    if (sortColumn >= 0) {
      var c = sortColumn, number = numeric[keys[c]];
      chosen.sort(function (a, b) {
        var x = lines[a][c], y = lines[b][c];
        var result = number ? Number(x) - Number(y) : String(x).localeCompare(String(y));
        if (result === 0) result = a - b;
        return descending ? -result : result;
      });
    }
    Array.prototype.forEach.call(heads, function (cell, i) {
      cell.classList.toggle('sorted', i === sortColumn);
      cell.classList.toggle('desc', i === sortColumn && descending);
    });
    render();
  }

  var labels = {};
  Array.prototype.forEach.call(selects.flag.options, function (option) {
    labels[option.value] = option.textContent;
  });
  Array.prototype.forEach.call(heads, function (cell, i) {
    cell.addEventListener('click', function () {
      descending = sortColumn === i ? !descending : false;
      sortColumn = i;
      page = 0;
      order();
    });
  });
  for (var key in selects) selects[key].addEventListener('change', function () { page = 0; choose(); });
  search.addEventListener('input', function () { page = 0; choose(); });
  pageSize.addEventListener('change', function () { page = 0; render(); });
  document.getElementById('previous').addEventListener('click', function () { page--; render(); });
  document.getElementById('next').addEventListener('click', function () { page++; render(); });

  // The address may carry a starting filter, order and page, e.g. #code=C&flag=cut&sort=output.
  var sortName = '', startPage = 1;
  window.location.hash.replace(/^#/, '').split('&').forEach(function (pair) {
    if (!pair) return;
    var at = pair.indexOf('=');
    var key = decodeURIComponent(at < 0 ? pair : pair.slice(0, at));
    var value = at < 0 ? '' : decodeURIComponent(pair.slice(at + 1));
    if (selects[key]) selects[key].value = value;
    else if (key === 'q') search.value = value;
    else if (key === 'sort') sortName = value;
    else if (key === 'desc') descending = value === '1';
    else if (key === 'page') startPage = Number(value) || 1;
  });
  sortColumn = keys.indexOf(sortName);
  if (sortColumn < 0) descending = false;
  choose();
  page = startPage - 1;
  render();
  document.body.setAttribute('data-ready', '1');
})();
)js";

// Joins the keys with blanks in the order of kFlagNames: flags 18 (2 + 16) give "cut c", and no
// flags give the empty text. The script splits on those blanks and also looks for a key with a
// blank on either side, so that "c" does not match "cut"; a key must therefore hold no blank
// itself.
std::string flagKeys(unsigned flags) {
  std::string keys;
  for (const FlagName& flag : kFlagNames) {
    if ((flags & flag.bit) == 0) continue;
    if (!keys.empty()) keys += ' ';
    keys += flag.key;
  }
  return keys;
}

std::string options(const std::set<std::string>& values) {
  // The empty value stands for no filter: the script skips a filter whose value is empty.
  std::string html = "<option value=\"\">all</option>";
  for (const std::string& value : values) {
    html += "<option value=\"" + escapeHtml(value) + "\">" + escapeHtml(value) + "</option>";
  }
  return html;
}

// `text` as a JSON string inside a script element: "<" is written as \u003c, so that no value
// can close the element, and control characters as \u escapes.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // A quote would end the JSON string and a backslash would start an escape, so each gets a
    // backslash before it.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<' || byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable in the data; the page
      // declares that charset.
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

// Reads the input once, so the ampersands of the references it writes are not escaped again. With
// both kinds of quote replaced, the result fits inside attribute values as well as between tags.
// The bytes of multi-byte UTF-8 characters are all 0x80 or higher and match none of the cases.
std::string escapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string renderReviewPage(const Review& review) {
  std::string html;
  // A rough guess that saves reallocations; the string still grows when the lines need more. For
  // 100 lines it reserves 4096 + 40000 bytes.
  html.reserve(4096 + review.lines.size() * 400);
  // The policy refuses every load from elsewhere and allows just inline style and script. An
  // image, a font or a separate script file added to the page would be blocked until the policy
  // names it.
  html +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">\n"
      "<title>Change review</title>\n<style>";
  html += kStyle;
  html += "</style>\n</head>\n<body>\n<h1>Change review</h1>\n<p class=\"reports\">";
  html += std::to_string(review.lines.size()) + " change lines from " +
          std::to_string(review.reports.size()) + " report file(s):";
  // Report names are shown as they were given on the command line and can hold any character,
  // hence the escaping.
  for (const std::string& report : review.reports) html += "<br>" + escapeHtml(report);
  html += "</p>\n<div class=\"totals\">\n";

  html += "<table id=\"totals-code\"><caption>By description</caption>"
          "<tr><th>description</th><th>lines</th></tr>\n";
  // The rows follow the fixed list of codes and not the map, so a code without lines still gets a
  // row with 0, while a code outside the list gets none. find() is used because the review is
  // const and operator[] would insert.
  for (const char* code : texts::kDescriptionCodes) {
    const auto found = review.perCode.find(code);
    const long long count = found == review.perCode.end() ? 0 : found->second;
    html += "<tr data-code=\"" + escapeHtml(code) + "\"><td>" + escapeHtml(code) +
            "</td><td class=\"num\">" + std::to_string(count) + "</td></tr>\n";
  }
  html += "</table>\n";

  html += "<table id=\"totals-flag\"><caption>To look at</caption>"
          "<tr><th>flag</th><th>lines</th></tr>\n";
  for (const FlagName& flag : kFlagNames) {
    const auto found = review.perFlag.find(flag.bit);
    const long long count = found == review.perFlag.end() ? 0 : found->second;
    // Key and label go in without escaping because they are constants from kFlagNames; a new label
    // with an ampersand or an angle bracket would need escapeHtml.
    html += "<tr data-flag=\"" + std::string(flag.key) + "\"><td>" + flag.label;
    // Without widths buildReview never sets the cut flag, so the 0 in this row means that nothing
    // was measured; the note tells the reader so.
    if (flag.bit == kFlagCut && !review.widthsKnown) html += " (needs --data)";
    html += "</td><td class=\"num\">" + std::to_string(count) + "</td></tr>\n";
  }
  html += "</table>\n";

  html += "<table id=\"totals-field\"><caption>By table and field</caption>"
          "<tr><th>table</th><th>field</th><th>lines</th><th>flagged</th></tr>\n";
  // The map's order sorts the rows by table and then by field. entry.second holds the number of
  // lines first and the flagged ones second.
  for (const auto& entry : review.perField) {
    html += "<tr data-table=\"" + escapeHtml(entry.first.first) + "\" data-field=\"" +
            escapeHtml(entry.first.second) + "\"><td>" + escapeHtml(entry.first.first) +
            "</td><td>" + escapeHtml(entry.first.second) + "</td><td class=\"num\">" +
            std::to_string(entry.second.first) + "</td><td class=\"num\">" +
            std::to_string(entry.second.second) + "</td></tr>\n";
  }
  html += "</table>\n</div>\n";

  // The choices come from the lines themselves, so each one matches at least one line when used
  // alone. The codes can therefore differ from the fixed list in the totals above.
  std::set<std::string> units, tables, fields, codes;
  for (const ReviewLine& reviewed : review.lines) {
    units.insert(reviewed.line.unit);
    tables.insert(reviewed.line.table);
    fields.insert(reviewed.line.field);
    codes.insert(reviewed.line.code);
  }
  // The option values are the flag keys, which the script compares with each line's flags. It also
  // reads the option texts back as the tooltips of the marks in the table.
  std::string flagOptions = "<option value=\"\">all</option>";
  for (const FlagName& flag : kFlagNames) {
    flagOptions += "<option value=\"" + std::string(flag.key) + "\">" + flag.label + "</option>";
  }
  // The script overwrites the first number whenever it renders; the second stays as the total.
  html += "<h2>Change lines (<span id=\"shown\">" + std::to_string(review.lines.size()) +
          "</span> of " + std::to_string(review.lines.size()) + " shown)</h2>\n";
  // The script finds these elements as "filter-" plus unit, table, field, code or flag, and the
  // same five words are the filter keys in the address. Renaming an id breaks both the control and
  // the addresses that use it.
  html += "<div class=\"filters\">"
          "<label>unit <select id=\"filter-unit\">" + options(units) + "</select></label>"
          "<label>table <select id=\"filter-table\">" + options(tables) + "</select></label>"
          "<label>field <select id=\"filter-field\">" + options(fields) + "</select></label>"
          "<label>description <select id=\"filter-code\">" + options(codes) + "</select></label>"
          "<label>flag <select id=\"filter-flag\">" + flagOptions + "</select></label>"
          "<label>text <input id=\"filter-text\" type=\"search\"></label></div>\n";

  // The page-size options have no value attribute, so the script gets their text and turns it into
  // a number: 200 lines to begin with. A text that is not a plain number would break the paging.
  html += "<div class=\"filters\"><button id=\"previous\" type=\"button\">previous</button>"
          "<span id=\"range\"></span><button id=\"next\" type=\"button\">next</button>"
          "<label>lines per page <select id=\"page-size\"><option>100</option>"
          "<option selected>200</option><option>1000</option><option>5000</option></select>"
          "</label></div>\n";
  html += "<noscript><p>The table of change lines needs JavaScript; the totals above are "
          "complete without it.</p></noscript>\n";
  // The headings stand in the order of the data's elements and of the script's list of keys,
  // because a click sorts by the heading's position. A new column has to go into the same place in
  // all three.
  html += "<table id=\"lines\"><thead><tr>"
          "<th>report:line</th><th>area</th><th>unit</th><th>table</th><th>field</th>"
          "<th>record</th><th>description</th><th>input</th><th>output</th><th>flags</th>"
          "</tr></thead>\n<tbody></tbody></table>\n";
  // One line of the data per change line, so that the page stays readable as text too.
  html += "<script type=\"application/json\" id=\"lines-data\">[\n";
  // A script element of this type is not run, and its content is taken as raw text without
  // character references being decoded. That is why the values go through jsonString and not
  // escapeHtml.
  for (std::size_t i = 0; i < review.lines.size(); ++i) {
    const ChangeLine& line = review.lines[i].line;
    html += "[" + jsonString(std::to_string(line.report + 1) + ":" + std::to_string(line.lineNumber)) +
            "," + jsonString(line.area) + "," + jsonString(line.unit) + "," +
            jsonString(line.table) + "," + jsonString(line.field) + "," +
            std::to_string(line.record) + "," + jsonString(line.code) + "," +
            jsonString(line.input) + "," + jsonString(line.output) + "," +
            jsonString(flagKeys(review.lines[i].flags)) + "]" +
            (i + 1 < review.lines.size() ? ",\n" : "\n");
  }
  html += "]</script>\n<script>";
  // The script runs as soon as it is parsed, so it has to follow the data and every element it
  // looks up.
  html += kScript;
  html += "</script>\n</body>\n</html>\n";
  return html;
}

}  // namespace host
}  // namespace tessaline
