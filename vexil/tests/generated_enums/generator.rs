//! Random valid enums, deterministic by seed, and a program that derives the
//! string derives, `EnumCount`, `EnumIter`, `FromRepr`, `TryFromRepr` and
//! (on enums of unit variants with discriminants) `EnumDiscriminants` on them
//! and checks what the derived code does against the model (`model.rs`) and
//! against the compiler's own discriminants.

use std::fmt::Write as _;

use crate::model::{EnumModel, Parsed, Style, VariantModel};

/// A small deterministic generator (splitmix64).
pub struct Rng(u64);

impl Rng {
    pub fn new(seed: u64) -> Rng {
        Rng(seed ^ 0x005e_ed0f_e4a5)
    }

    fn next(&mut self) -> u64 {
        self.0 = self.0.wrapping_add(0x9e37_79b9_7f4a_7c15);
        let mut z = self.0;
        z = (z ^ (z >> 30)).wrapping_mul(0xbf58_476d_1ce4_e5b9);
        z = (z ^ (z >> 27)).wrapping_mul(0x94d0_49bb_1331_11eb);
        z ^ (z >> 31)
    }

    /// A number in `0..n`.
    pub fn below(&mut self, n: usize) -> usize {
        (self.next() % n as u64) as usize
    }

    /// True `percent` times in a hundred.
    pub fn chance(&mut self, percent: usize) -> bool {
        self.below(100) < percent
    }

    pub fn pick<'a, T>(&mut self, list: &'a [T]) -> &'a T {
        &list[self.below(list.len())]
    }
}

/// Variant names as written. Those after the ASCII ones carry non-ASCII
/// letters; the last ones hold none of ASCII.
const ASCII_NAMES: &[&str] = &[
    "A",
    "B",
    "Red",
    "Green",
    "XMLParser",
    "MyVariant2",
    "already_snake",
    "IPv4Addr",
    "Xml2Json",
    "V10",
    "A_2",
    "_2",
    "Some",
    "None",
    "Ok",
    "Err",
    "Iter",
    "Default",
    "union",
    "Match",
];
const NON_ASCII_NAMES: &[&str] = &["Été", "Ωmega", "café", "Straße", "Ñandú", "ΣΑΣx", "ıx"];
const NO_ASCII_NAMES: &[&str] = &["日本", "é", "ΣΑΣ"];
const WIDE_CASE_NAMES: &[&str] = &["ǅemal", "Vƀ", "Vა", "VⰀ"];
const RAW_NAMES: &[&str] = &["r#match", "r#type", "r#fn", "r#loop", "r#Struct", "r#gen"];

/// Texts for `serialize` and `to_string` (no braces: `Display` would read
/// them as a format string in a variant with named fields).
const TEXTS: &[&str] = &[
    "red",
    "Red",
    "RED",
    "a b",
    "é",
    "日本",
    "ß",
    "x-y",
    "",
    "abc",
    "ABC",
    "aBc",
    "match",
    "r#match",
    "\\",
    "\"q\"",
    "tab\there",
];
const PREFIXES: &[&str] = &["p_", "/", "é-", ""];

#[derive(Clone, Copy, PartialEq)]
enum Shape {
    Unit,
    Tuple,
    Struct,
}

struct Variant {
    source_name: String,
    shape: Shape,
    /// Field types (and names, for a struct variant).
    fields: Vec<(String, String)>,
    attrs: Vec<String>,
    discriminant: Option<i64>,
    /// For an enum written by a macro: the discriminant as the macro's body
    /// writes it (`$d` standing for its fragment) and the fragment's
    /// argument, if it has one.
    written: Option<(String, Option<String>)>,
}

struct Enum {
    name: String,
    lifetime: bool,
    type_param: bool,
    const_param: bool,
    attrs: Vec<String>,
    variants: Vec<Variant>,
    model: EnumModel,
    /// The value of each variant's discriminant, and whether `repr` makes
    /// it signed.
    values: Vec<i64>,
    signed: bool,
    /// The integer type of `#[repr(...)]`, if the enum has one.
    repr: Option<&'static str>,
    /// Written through a `macro_rules!`: `#[repr($r)]` with `$r:ty` and each
    /// explicit discriminant through an `$e:expr` fragment or a `$crate`
    /// constant, which reach the derives as the compiler hands them over.
    by_macro: bool,
    /// Unit variants only, with their discriminants: the enum converts
    /// with `as`, derives `EnumDiscriminants` and is `Copy`.
    numbered: bool,
}

/// How a `macro_rules!` writes the discriminant `v`: the text in its body,
/// where `$d` is the fragment, with the fragment's argument; or a `$crate`
/// constant, `const_name`. Each form but the plain ones changes value if the
/// fragment is not read as one operand.
fn written_by_macro(
    rng: &mut Rng,
    v: i64,
    signed: bool,
    const_path: &str,
) -> (String, Option<String>) {
    let mut forms: Vec<(String, Option<String>)> = vec![
        ("$d".into(), Some(v.to_string())),
        (format!("{} - $d", v + 3), Some("2 + 1".into())),
        (const_path.to_string(), None),
    ];
    if v >= 1 {
        forms.push(("$d".into(), Some(format!("{} + 1", v - 1))));
    }
    if v >= 2 && v % 2 == 0 {
        forms.push(("2 * $d".into(), Some(format!("{} + 1", v / 2 - 1))));
    }
    if v >= 3 && v % 3 == 0 {
        forms.push(("$d + $d * 2".into(), Some(format!("{} + 1", v / 3 - 1))));
    }
    if let Some(root) = (2..5).find(|r| r * r == v) {
        forms.push(("$d * $d".into(), Some(format!("{} + 1", root - 1))));
    }
    if signed {
        forms.push(("-$d".into(), Some(format!("{} + 1", -v - 1))));
        forms.push((format!("{} + -$d", v + 4), Some("3 + 1".into())));
    }
    rng.pick(&forms).clone()
}

fn quoted(text: &str) -> String {
    format!("{text:?}")
}

fn generate_enum(rng: &mut Rng, index: usize) -> Enum {
    let mut model = EnumModel::default();
    let mut attrs = Vec::new();
    if rng.chance(45) {
        let style = *rng.pick(&Style::ALL);
        model.style = Some(style);
        let name = style.attribute_name(rng.below(3));
        attrs.push(format!("#[vexil(serialize_all = {})]", quoted(name)));
    }
    if rng.chance(20) {
        model.ascii_case_insensitive = true;
        attrs.push("#[vexil(ascii_case_insensitive)]".into());
    }
    if rng.chance(20) {
        let prefix = *rng.pick(PREFIXES);
        model.prefix = Some(prefix.into());
        attrs.push(format!("#[vexil(prefix = {})]", quoted(prefix)));
    }
    if rng.chance(15) {
        model.use_phf = true;
        attrs.push("#[vexil(use_phf)]".into());
    }
    let by_macro = rng.chance(25);
    let count = if rng.chance(5) && !by_macro {
        0
    } else {
        1 + rng.below(7)
    };
    let generic = count > 0 && !by_macro && rng.chance(35);
    let lifetime = generic && rng.chance(40);
    let type_param = generic && rng.chance(60);
    let const_param = generic && (rng.chance(40) || !(lifetime || type_param));
    let mut field_types = vec!["u8", "String", "bool", "::core::option::Option<u8>"];
    if lifetime {
        field_types.push("&'a str");
    }
    if type_param {
        field_types.push("T");
    }

    let mut variants: Vec<Variant> = Vec::new();
    let mut catch_all = false;
    let mut names_taken: Vec<String> = Vec::new();
    let mut discriminants = count > 0 && (by_macro || rng.chance(30));
    for v in 0..count {
        // The name: plain ASCII mostly; the other kinds where they fit.
        let splits = model.style.is_some_and(Style::splits_words);
        let mut pools: Vec<&[&str]> = vec![ASCII_NAMES, ASCII_NAMES, NON_ASCII_NAMES];
        if !splits {
            pools.push(NO_ASCII_NAMES);
        }
        pools.push(WIDE_CASE_NAMES);
        pools.push(RAW_NAMES);
        let pool = *rng.pick(&pools);
        let mut source_name = (*rng.pick(pool)).to_string();
        while names_taken.contains(&source_name) {
            source_name.push_str(&v.to_string());
        }
        names_taken.push(source_name.clone());
        let name = source_name
            .strip_prefix("r#")
            .unwrap_or(&source_name)
            .to_string();

        let mut vm = VariantModel {
            name,
            ..VariantModel::default()
        };
        let mut vattrs = Vec::new();
        let mut shape = *rng.pick(&[Shape::Unit, Shape::Unit, Shape::Tuple, Shape::Struct]);
        if by_macro {
            shape = Shape::Unit;
        }
        let mut fields = Vec::new();
        if !catch_all && !by_macro && rng.chance(10) {
            catch_all = true;
            vm.default = true;
            vattrs.push("#[vexil(default)]".to_string());
            shape = Shape::Tuple;
            fields.push((String::new(), "String".to_string()));
        } else {
            let n = match shape {
                Shape::Unit => 0,
                _ => rng.below(3) + usize::from(shape == Shape::Struct),
            };
            for f in 0..n {
                let name = ["x", "range", "value", "r#type", "été"][f % 5];
                fields.push((name.to_string(), (*rng.pick(&field_types)).to_string()));
            }
        }
        for _ in 0..rng.below(3) {
            if rng.chance(30) {
                let text = *rng.pick(TEXTS);
                vm.serialize.push(text.into());
                vattrs.push(format!("#[vexil(serialize = {})]", quoted(text)));
            }
        }
        // The fields that print, by what their default value prints.
        let printed = |ty: &str| match ty {
            "u8" => Some("0".to_string()),
            "bool" => Some("false".to_string()),
            "String" | "&'a str" => Some(String::new()),
            _ => None,
        };
        let printable: Vec<&str> = fields
            .iter()
            .filter(|(n, t)| printed(t).is_some() && !n.starts_with("r#") && n.is_ascii())
            .map(|(n, _)| n.as_str())
            .collect();
        if shape == Shape::Struct {
            vm.named_fields = Some(
                fields
                    .iter()
                    .map(|(n, t)| (n.clone(), printed(t)))
                    .collect(),
            );
        }
        if rng.chance(15) {
            let text = if shape == Shape::Struct && !printable.is_empty() && rng.chance(60) {
                // A format text naming a field, or braces it keeps.
                let field = *rng.pick(&printable);
                let forms = [
                    format!("{{{field}}}"),
                    format!("v {{{field}}} w"),
                    format!("{{{{{field}}}}} {{{field}}}"),
                    format!("{{{{{field}}}}}"),
                    format!("x {{{field}"),
                ];
                rng.pick(&forms).clone()
            } else if shape != Shape::Struct && rng.chance(30) {
                // Braces in the text of a variant without named fields are
                // printed as they are.
                (*rng.pick(&["{x}", "{}", "a}b", "{{y}}"])).to_string()
            } else {
                (*rng.pick(TEXTS)).to_string()
            };
            vattrs.push(format!("#[vexil(to_string = {})]", quoted(&text)));
            vm.to_string = Some(text);
        }
        if rng.chance(12) {
            vm.disabled = true;
            vattrs.push("#[vexil(disabled)]".into());
        }
        if rng.chance(15) {
            let on = rng.chance(50);
            vm.ascii_case_insensitive = Some(on);
            vattrs.push(format!("#[vexil(ascii_case_insensitive = {on})]"));
        }
        // Two items in one attribute, now and then.
        if vattrs.len() >= 2 && rng.chance(30) {
            let second = vattrs.pop().unwrap();
            let first = vattrs.pop().unwrap();
            let inner = |a: &str| a["#[vexil(".len()..a.len() - 2].to_string();
            vattrs.push(format!("#[vexil({}, {})]", inner(&first), inner(&second)));
        }
        if shape != Shape::Unit {
            discriminants = false;
        }
        model.variants.push(vm);
        variants.push(Variant {
            source_name,
            shape,
            fields,
            attrs: vattrs,
            discriminant: None,
            written: None,
        });
    }
    // Every declared parameter must be used by a field.
    for (wanted, ty) in [(lifetime, "&'a str"), (type_param, "T")] {
        if wanted && !variants.iter().any(|v| v.fields.iter().any(|f| f.1 == ty)) {
            let at = rng.below(variants.len());
            let v = &mut variants[at];
            if v.shape == Shape::Unit {
                v.shape = Shape::Tuple;
            }
            let name = match (v.shape, ty) {
                (Shape::Struct, "T") => "extra_t",
                (Shape::Struct, _) => "extra_a",
                _ => "",
            };
            if !model.variants[at].default {
                v.fields.push((name.to_string(), ty.to_string()));
            } else {
                // The catch-all variant keeps its one field; another
                // variant takes the parameter.
                let holder = format!("Holder{index}{}", if ty == "T" { "T" } else { "A" });
                variants.push(Variant {
                    source_name: holder.clone(),
                    shape: Shape::Tuple,
                    fields: vec![(String::new(), ty.to_string())],
                    attrs: Vec::new(),
                    discriminant: None,
                    written: None,
                });
                model.variants.push(VariantModel {
                    name: holder,
                    ..VariantModel::default()
                });
            }
            discriminants = false;
        }
    }
    // Each value is the one before plus one, unless written: the first as
    // any of -2..=2 (negative ones under a signed `repr`), a later one
    // larger than that.
    let mut previous = -1;
    let mut values = Vec::new();
    for (i, v) in variants.iter_mut().enumerate() {
        previous += 1;
        if discriminants && !generic && rng.chance(if by_macro { 75 } else { 50 }) {
            previous = if i == 0 {
                rng.below(5) as i64 - 2
            } else {
                previous + rng.below(3) as i64
            };
            v.discriminant = Some(previous);
        }
        values.push(previous);
    }
    let signed = values.first().is_some_and(|&v| v < 0) || (discriminants && rng.chance(30));
    let repr = if signed {
        Some(*rng.pick(&["i8", "i16", "i32", "i64", "isize"]))
    } else if discriminants && (by_macro || rng.chance(50)) {
        Some(*rng.pick(&["u8", "u16", "u32", "u64", "usize"]))
    } else {
        None
    };
    if by_macro {
        let module = format!("e{index}");
        for (i, v) in variants.iter_mut().enumerate() {
            if let Some(d) = v.discriminant {
                let path = format!("$crate::{module}::K{i}");
                v.written = Some(written_by_macro(rng, d, signed, &path));
            }
        }
    }
    Enum {
        name: format!("E{index}"),
        lifetime,
        type_param,
        const_param,
        attrs,
        variants,
        model,
        values,
        signed,
        repr,
        by_macro,
        numbered: discriminants,
    }
}

impl Enum {
    fn params(&self, declare: bool) -> String {
        let mut p = Vec::new();
        if self.lifetime {
            p.push(if declare { "'a" } else { "'static" });
        }
        if self.type_param {
            p.push(if declare {
                "T: ::core::default::Default + ::core::fmt::Debug"
            } else {
                "u8"
            });
        }
        if self.const_param {
            p.push(if declare { "const N: usize" } else { "3" });
        }
        if p.is_empty() {
            String::new()
        } else {
            format!("<{}>", p.join(", "))
        }
    }

    fn derives(&self) -> &'static str {
        if self.lifetime {
            // EnumIter refuses lifetimes.
            "AsRefStr, Display, EnumCount, EnumString, IntoStaticStr, VariantNames"
        } else if self.numbered {
            "AsRefStr, Display, EnumCount, EnumDiscriminants, EnumIter, EnumString, FromRepr, \
             IntoStaticStr, TryFromRepr, VariantNames"
        } else {
            "AsRefStr, Display, EnumCount, EnumIter, EnumString, FromRepr, IntoStaticStr, \
             TryFromRepr, VariantNames"
        }
    }

    /// The type `from_repr` and `TryFrom` take.
    fn repr_type(&self) -> &'static str {
        self.repr.unwrap_or("usize")
    }

    fn pattern(&self, v: &Variant) -> String {
        let rest = match v.shape {
            Shape::Unit => "",
            Shape::Tuple => "(..)",
            Shape::Struct => " { .. }",
        };
        format!("{}::{}{rest}", self.name, v.source_name)
    }

    fn value(&self, i: usize) -> String {
        let v = &self.variants[i];
        let d = "::core::default::Default::default()";
        let built = match v.shape {
            Shape::Unit => String::new(),
            Shape::Tuple if self.model.variants[i].default => "(\"held\".to_string())".into(),
            Shape::Tuple => format!("({})", vec![d; v.fields.len()].join(", ")),
            Shape::Struct => {
                let fields: Vec<String> =
                    v.fields.iter().map(|(n, _)| format!("{n}: {d}")).collect();
                format!(" {{ {} }}", fields.join(", "))
            }
        };
        format!("{}::{}{built}", self.name, v.source_name)
    }

    /// The module that declares the enum and what the checks use of it.
    fn module(&self, out: &mut String) {
        let e = &self.name;
        let m = e.to_lowercase();
        let _ = writeln!(out, "mod {m} {{");
        let _ = writeln!(out, "    use vexil::{{{}}};", self.derives());
        // The enum, as the macro's body or as the module's item.
        let mut def = String::new();
        let copy = if self.numbered { "Clone, Copy, " } else { "" };
        let _ = writeln!(def, "    #[derive(Debug, {copy}{})]", self.derives());
        for a in &self.attrs {
            let _ = writeln!(def, "    {a}");
        }
        match (self.repr, self.by_macro) {
            (Some(_), true) => def.push_str("    #[repr($r)]\n"),
            (Some(r), false) => {
                let _ = writeln!(def, "    #[repr({r})]");
            }
            (None, _) => {}
        }
        let _ = writeln!(def, "    pub enum {e}{} {{", self.params(true));
        let mut fragments = Vec::new();
        let mut arguments = Vec::new();
        for (i, v) in self.variants.iter().enumerate() {
            for a in &v.attrs {
                let _ = writeln!(def, "        {a}");
            }
            let body = match v.shape {
                Shape::Unit => String::new(),
                Shape::Tuple => {
                    let t: Vec<&str> = v.fields.iter().map(|f| f.1.as_str()).collect();
                    format!("({})", t.join(", "))
                }
                Shape::Struct => {
                    let t: Vec<String> =
                        v.fields.iter().map(|(n, t)| format!("{n}: {t}")).collect();
                    format!(" {{ {} }}", t.join(", "))
                }
            };
            let disc = match (&v.written, v.discriminant) {
                (Some((text, argument)), Some(d)) => {
                    if let Some(argument) = argument {
                        fragments.push(format!("$d{i}:expr"));
                        arguments.push(argument.clone());
                    } else {
                        let _ = writeln!(out, "    pub const K{i}: {} = {d};", self.repr_type());
                    }
                    format!(" = {}", text.replace("$d", &format!("$d{i}")))
                }
                (_, d) => d.map(|d| format!(" = {d}")).unwrap_or_default(),
            };
            let _ = writeln!(def, "        {}{body}{disc},", v.source_name);
        }
        let _ = writeln!(def, "    }}");
        if self.by_macro {
            let _ = writeln!(
                out,
                "    macro_rules! write_enum {{\n    ($r:ty; {}) => {{\n{def}    }};\n    }}",
                fragments.join(", ")
            );
            let _ = writeln!(
                out,
                "    write_enum!({}; {});",
                self.repr_type(),
                arguments.join(", ")
            );
        } else {
            out.push_str(&def);
        }
        let _ = writeln!(out, "    pub type Concrete = {e}{};", self.params(false));
        let _ = writeln!(
            out,
            "    pub fn index(v: &Concrete) -> usize {{\n        match *v {{"
        );
        for (i, v) in self.variants.iter().enumerate() {
            let _ = writeln!(out, "            {} => {i},", self.pattern(v));
        }
        let _ = writeln!(out, "        }}\n    }}");
        let _ = writeln!(
            out,
            "    pub fn held(v: &Concrete) -> ::core::option::Option<String> {{"
        );
        let _ = writeln!(out, "        match *v {{");
        for (i, v) in self.variants.iter().enumerate() {
            if self.model.variants[i].default {
                let _ = writeln!(
                    out,
                    "            {e}::{}(ref s) => ::core::option::Option::Some(s.clone()),",
                    v.source_name
                );
            }
        }
        let _ = writeln!(
            out,
            "            _ => ::core::option::Option::None,\n        }}\n    }}"
        );
        let _ = writeln!(
            out,
            "    pub fn values() -> Vec<Concrete> {{\n        vec!["
        );
        for i in 0..self.variants.len() {
            let _ = writeln!(out, "            {},", self.value(i));
        }
        let _ = writeln!(out, "        ]\n    }}\n}}");
    }

    /// The texts a string may be parsed from that the checks try: every
    /// variant's texts, their ASCII case changed, the names, and a few
    /// that nothing means.
    fn probes(&self) -> Vec<String> {
        let mut out = vec!["".to_string(), "zz".into(), "held".into()];
        for i in 0..self.variants.len() {
            for s in self.model.serializations(i) {
                out.push(s.to_ascii_uppercase());
                out.push(s.to_ascii_lowercase());
                out.push(s);
            }
            out.push(self.model.preferred(i));
            out.push(self.model.variants[i].name.clone());
            out.push(self.variants[i].source_name.clone());
        }
        out.sort();
        out.dedup();
        out
    }

    /// The checks of this enum, as the body of a function taking `f`.
    fn checks(&self, out: &mut String) {
        let e = &self.name;
        let m = e.to_lowercase();
        let model = &self.model;
        let _ = writeln!(out, "fn check_{m}(f: &mut Fails) {{");
        let _ = writeln!(out, "    use {m}::{{index, held, values, Concrete}};");
        let _ = writeln!(out, "    let values = values();");
        for i in model.enabled() {
            let preferred = quoted(&model.preferred(i));
            let displayed = quoted(&model.displayed(i, "held"));
            let what = quoted(&format!("{e}::{}", self.variants[i].source_name));
            let _ = writeln!(
                out,
                "    f.eq({what}, \"as_ref\", ::core::convert::AsRef::<str>::as_ref(&values[{i}]), {preferred});"
            );
            let _ = writeln!(
                out,
                "    f.eq({what}, \"into &'static str\", <&'static str as ::core::convert::From<&Concrete>>::from(&values[{i}]), {preferred});"
            );
            let _ = writeln!(
                out,
                "    f.eq({what}, \"Display\", &*::std::format!(\"{{}}\", values[{i}]), {displayed});"
            );
        }
        let names: Vec<String> = (0..model.variants.len())
            .map(|i| quoted(&model.preferred(i)))
            .collect();
        let _ = writeln!(
            out,
            "    f.eq({e:?}, \"VARIANTS\", <Concrete as vexil::VariantNames>::VARIANTS, &[{}] as &[&str]);",
            names.join(", ")
        );
        let enabled = model.enabled();
        let _ = writeln!(
            out,
            "    f.eq({e:?}, \"COUNT\", <Concrete as vexil::EnumCount>::COUNT, {}usize);",
            enabled.len()
        );
        if !self.lifetime {
            let list = |v: &[usize]| {
                v.iter()
                    .map(usize::to_string)
                    .collect::<Vec<_>>()
                    .join(", ")
            };
            let reversed: Vec<usize> = enabled.iter().rev().copied().collect();
            let _ = writeln!(
                out,
                "    f.eq({e:?}, \"iter\", <Concrete as vexil::IntoEnumIterator>::iter().map(|v| index(&v)).collect::<Vec<_>>(), ::std::vec::Vec::<usize>::from([{}]));",
                list(&enabled)
            );
            let _ = writeln!(
                out,
                "    f.eq({e:?}, \"iter().rev()\", <Concrete as vexil::IntoEnumIterator>::iter().rev().map(|v| index(&v)).collect::<Vec<_>>(), ::std::vec::Vec::<usize>::from([{}]));",
                list(&reversed)
            );
            let _ = writeln!(
                out,
                "    f.eq({e:?}, \"iter().len()\", ::core::iter::ExactSizeIterator::len(&<Concrete as vexil::IntoEnumIterator>::iter()), {}usize);",
                enabled.len()
            );
            // FromRepr: every value, its neighbours, and the first variant
            // that is not disabled of each (the compiler refuses two
            // variants of one value, so there is one).
            let mut probes: Vec<i64> = self
                .values
                .iter()
                .flat_map(|&v| [v - 1, v, v + 1])
                .collect();
            probes.push(0);
            probes.retain(|&v| self.signed || v >= 0);
            probes.sort_unstable();
            probes.dedup();
            let _ = writeln!(out, "    let table: &[(i64, Option<usize>)] = &[");
            for d in probes {
                let want = (0..self.variants.len())
                    .find(|&i| self.values[i] == d && !model.variants[i].disabled)
                    .map_or("None".to_string(), |i| format!("Some({i})"));
                let _ = writeln!(out, "        ({d}, {want}),");
            }
            let r = self.repr_type();
            let _ = writeln!(
                out,
                "    ];\n    for &(d, want) in table {{\n        f.eq({e:?}, &::std::format!(\"from_repr({{d}})\"), <Concrete>::from_repr(d as {r}).map(|v| index(&v)), want);\n        f.eq({e:?}, &::std::format!(\"try_from({{d}})\"), <Concrete as ::core::convert::TryFrom<{r}>>::try_from(d as {r}).ok().map(|v| index(&v)), want);\n    }}"
            );
            // The values the compiler gave the variants, against what the
            // derives made of the same discriminants.
            if self.numbered {
                for (i, v) in self.variants.iter().enumerate() {
                    let what = quoted(&format!("{e}::{}", v.source_name));
                    if !model.variants[i].disabled {
                        let _ = writeln!(
                            out,
                            "    f.eq({what}, \"from_repr(v as {r})\", <Concrete>::from_repr(values[{i}] as {r}).map(|v| index(&v)), Some({i}usize));"
                        );
                    }
                    let _ = writeln!(
                        out,
                        "    f.eq({what}, \"companion as i128\", {m}::{e}Discriminants::from(values[{i}]) as i128, values[{i}] as i128);"
                    );
                }
            }
        }
        let _ = writeln!(
            out,
            "    let table: &[(&str, Option<(usize, Option<&str>)>)] = &["
        );
        for probe in self.probes() {
            let want = match model.parse(&probe) {
                None => "None".to_string(),
                Some(Parsed::Variant(i)) => format!("Some(({i}, None))"),
                Some(Parsed::CatchAll(i, s)) => format!("Some(({i}, Some({})))", quoted(&s)),
            };
            let _ = writeln!(out, "        ({}, {want}),", quoted(&probe));
        }
        let _ = writeln!(out, "    ];\n    for &(text, want) in table {{");
        let _ = writeln!(
            out,
            "        let got = <Concrete as ::core::str::FromStr>::from_str(text).ok().map(|v| (index(&v), held(&v)));"
        );
        let _ = writeln!(
            out,
            "        f.eq({e:?}, &::std::format!(\"parse {{text:?}}\"), got, want.map(|(i, s)| (i, s.map(String::from))));"
        );
        let _ = writeln!(out, "    }}\n}}");
    }
}

/// The fixture program for `seed`: `count` enums and their checks.
pub fn program(seed: u64, count: usize) -> String {
    let mut rng = Rng::new(seed);
    let enums: Vec<Enum> = (0..count).map(|i| generate_enum(&mut rng, i)).collect();
    let mut out = String::new();
    let _ = writeln!(
        out,
        "// Generated from seed {seed}: {count} enums and the checks of their derived code.\n\
         #![allow(dead_code, non_camel_case_types, non_snake_case, uncommon_codepoints, \
         confusable_idents, mixed_script_confusables, deprecated, unused_variables,\n    \
         unreachable_patterns)]\n"
    );
    out.push_str(FAILS);
    for e in &enums {
        e.module(&mut out);
        e.checks(&mut out);
    }
    let _ = writeln!(out, "fn main() {{\n    let mut f = Fails::default();");
    for e in &enums {
        let _ = writeln!(out, "    check_{}(&mut f);", e.name.to_lowercase());
    }
    let _ = writeln!(out, "    f.finish({count});\n}}");
    out
}

/// The fixture's record of checks: each mismatch is one line on standard
/// output; the exit status is 1 if there is any.
const FAILS: &str = r#"#[derive(Default)]
struct Fails {
    checks: usize,
    lines: Vec<String>,
}

impl Fails {
    fn eq<A: ::core::fmt::Debug + PartialEq<B>, B: ::core::fmt::Debug>(&mut self, item: &str, what: &str, got: A, want: B) {
        self.checks += 1;
        if got != want {
            self.lines.push(format!("{item}: {what}: got {got:?}, want {want:?}"));
        }
    }

    fn finish(self, enums: usize) {
        for line in &self.lines {
            println!("{line}");
        }
        println!("{enums} enums, {} checks, {} mismatches", self.checks, self.lines.len());
        if !self.lines.is_empty() {
            std::process::exit(1);
        }
    }
}

"#;
