#include "review_page.h"

#include <set>

#include "host_texts.h"

namespace tessaline {
namespace host {
namespace {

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

const char kScript[] = R"js(
(function () {
  var table = document.getElementById('lines');
  var body = table.tBodies[0];
  var rows = Array.prototype.slice.call(body.rows);
  var selects = {};
  ['unit', 'table', 'field', 'code', 'flag'].forEach(function (key) {
    selects[key] = document.getElementById('filter-' + key);
  });
  var search = document.getElementById('filter-text');
  var shown = document.getElementById('shown');
  var sortColumn = -1, descending = false;

  function apply() {
    var count = 0, text = search.value.toLowerCase();
    rows.forEach(function (row) {
      var keep = true;
      for (var key in selects) {
        var wanted = selects[key].value;
        if (!wanted) continue;
        if (key === 'flag') {
          if ((' ' + row.dataset.flags + ' ').indexOf(' ' + wanted + ' ') < 0) keep = false;
        } else if (row.dataset[key] !== wanted) {
          keep = false;
        }
      }
      if (keep && text && row.textContent.toLowerCase().indexOf(text) < 0) keep = false;
      row.hidden = !keep;
      if (keep) count++;
    });
    shown.textContent = String(count);
    document.body.setAttribute('data-shown', String(count));
  }

  function sortBy(column, desc) {
    var numeric = table.tHead.rows[0].cells[column].dataset.type === 'number';
    rows.sort(function (a, b) {
      var x = a.cells[column].textContent, y = b.cells[column].textContent;
      var order = numeric ? Number(x) - Number(y) : x.localeCompare(y);
      if (order === 0) order = Number(a.dataset.index) - Number(b.dataset.index);
      return desc ? -order : order;
    });
    rows.forEach(function (row) { body.appendChild(row); });
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (cell, i) {
      cell.classList.toggle('sorted', i === column);
      cell.classList.toggle('desc', i === column && desc);
    });
    sortColumn = column;
    descending = desc;
  }

  Array.prototype.forEach.call(table.tHead.rows[0].cells, function (cell, i) {
    cell.addEventListener('click', function () {
      sortBy(i, sortColumn === i ? !descending : false);
    });
  });
  for (var key in selects) selects[key].addEventListener('change', apply);
  search.addEventListener('input', apply);

  // The address may carry a starting filter and order, e.g. #code=C&flag=cut&sort=output.
  var hash = window.location.hash.replace(/^#/, '');
  var sortName = '', sortDesc = false;
  hash.split('&').forEach(function (pair) {
    if (!pair) return;
    var at = pair.indexOf('=');
    var key = decodeURIComponent(at < 0 ? pair : pair.slice(0, at));
    var value = at < 0 ? '' : decodeURIComponent(pair.slice(at + 1));
    if (selects[key]) selects[key].value = value;
    else if (key === 'q') search.value = value;
    else if (key === 'sort') sortName = value;
    else if (key === 'desc') sortDesc = value === '1';
  });
  if (sortName) {
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (cell, i) {
      if (cell.dataset.key === sortName) sortBy(i, sortDesc);
    });
  }
  apply();
  document.body.setAttribute('data-ready', '1');
})();
)js";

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
  std::string html = "<option value=\"\">all</option>";
  for (const std::string& value : values) {
    html += "<option value=\"" + escapeHtml(value) + "\">" + escapeHtml(value) + "</option>";
  }
  return html;
}

}  // namespace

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
  html.reserve(4096 + review.lines.size() * 400);
  html +=
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'\">\n"
      "<title>Change review</title>\n<style>";
  html += kStyle;
  html += "</style>\n</head>\n<body>\n<h1>Change review</h1>\n<p class=\"reports\">";
  html += std::to_string(review.lines.size()) + " change lines from " +
          std::to_string(review.reports.size()) + " report file(s):";
  for (const std::string& report : review.reports) html += "<br>" + escapeHtml(report);
  html += "</p>\n<div class=\"totals\">\n";

  html += "<table id=\"totals-code\"><caption>By description</caption>"
          "<tr><th>description</th><th>lines</th></tr>\n";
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
    html += "<tr data-flag=\"" + std::string(flag.key) + "\"><td>" + flag.label;
    if (flag.bit == kFlagCut && !review.widthsKnown) html += " (needs --data)";
    html += "</td><td class=\"num\">" + std::to_string(count) + "</td></tr>\n";
  }
  html += "</table>\n";

  html += "<table id=\"totals-field\"><caption>By table and field</caption>"
          "<tr><th>table</th><th>field</th><th>lines</th><th>flagged</th></tr>\n";
  for (const auto& entry : review.perField) {
    html += "<tr data-table=\"" + escapeHtml(entry.first.first) + "\" data-field=\"" +
            escapeHtml(entry.first.second) + "\"><td>" + escapeHtml(entry.first.first) +
            "</td><td>" + escapeHtml(entry.first.second) + "</td><td class=\"num\">" +
            std::to_string(entry.second.first) + "</td><td class=\"num\">" +
            std::to_string(entry.second.second) + "</td></tr>\n";
  }
  html += "</table>\n</div>\n";

  std::set<std::string> units, tables, fields, codes;
  for (const ReviewLine& reviewed : review.lines) {
    units.insert(reviewed.line.unit);
    tables.insert(reviewed.line.table);
    fields.insert(reviewed.line.field);
    codes.insert(reviewed.line.code);
  }
  std::string flagOptions = "<option value=\"\">all</option>";
  for (const FlagName& flag : kFlagNames) {
    flagOptions += "<option value=\"" + std::string(flag.key) + "\">" + flag.label + "</option>";
  }
  html += "<h2>Change lines (<span id=\"shown\">" + std::to_string(review.lines.size()) +
          "</span> of " + std::to_string(review.lines.size()) + " shown)</h2>\n";
  html += "<div class=\"filters\">"
          "<label>unit <select id=\"filter-unit\">" + options(units) + "</select></label>"
          "<label>table <select id=\"filter-table\">" + options(tables) + "</select></label>"
          "<label>field <select id=\"filter-field\">" + options(fields) + "</select></label>"
          "<label>description <select id=\"filter-code\">" + options(codes) + "</select></label>"
          "<label>flag <select id=\"filter-flag\">" + flagOptions + "</select></label>"
          "<label>text <input id=\"filter-text\" type=\"search\"></label></div>\n";

  html += "<table id=\"lines\"><thead><tr>"
          "<th data-key=\"report\">report:line</th><th data-key=\"area\" data-type=\"number\">area</th>"
          "<th data-key=\"unit\">unit</th><th data-key=\"table\">table</th>"
          "<th data-key=\"field\">field</th><th data-key=\"record\" data-type=\"number\">record</th>"
          "<th data-key=\"code\">description</th><th data-key=\"input\">input</th>"
          "<th data-key=\"output\">output</th><th data-key=\"flags\">flags</th>"
          "</tr></thead>\n<tbody>\n";
  std::size_t index = 0;
  for (const ReviewLine& reviewed : review.lines) {
    const ChangeLine& line = reviewed.line;
    const std::string keys = flagKeys(reviewed.flags);
    html += "<tr data-index=\"" + std::to_string(index++) + "\" data-unit=\"" +
            escapeHtml(line.unit) + "\" data-table=\"" + escapeHtml(line.table) +
            "\" data-field=\"" + escapeHtml(line.field) + "\" data-code=\"" +
            escapeHtml(line.code) + "\" data-flags=\"" + keys + "\"" +
            (reviewed.flags != 0 ? " class=\"flagged\"" : "") + ">";
    html += "<td>" + std::to_string(line.report + 1) + ":" + std::to_string(line.lineNumber) +
            "</td><td class=\"num\">" + escapeHtml(line.area) + "</td><td>" +
            escapeHtml(line.unit) + "</td><td>" + escapeHtml(line.table) + "</td><td>" +
            escapeHtml(line.field) + "</td><td class=\"num\">" + std::to_string(line.record) +
            "</td><td>" + escapeHtml(line.code) + "</td><td>" + escapeHtml(line.input) +
            "</td><td>" + escapeHtml(line.output) + "</td><td>";
    for (const FlagName& flag : kFlagNames) {
      if ((reviewed.flags & flag.bit) == 0) continue;
      html += "<span class=\"flag " + std::string(flag.key) + "\" title=\"" + flag.label +
              "\">" + flag.key + "</span>";
    }
    html += "</td></tr>\n";
  }
  html += "</tbody></table>\n<script>";
  html += kScript;
  html += "</script>\n</body>\n</html>\n";
  return html;
}

}  // namespace host
}  // namespace tessaline
