#![allow(non_camel_case_types)]

// A raw name keeps its prefix: `r#typeDiscriminants` is the identifier
// `typeDiscriminants`.

// input:
enum r#type {
    A,
}

// expands to:
#[doc = r" Auto-generated discriminant enum variants"]
#[derive(
    ::core::clone::Clone,
    ::core::marker::Copy,
    ::core::fmt::Debug,
    ::core::cmp::PartialEq,
    ::core::cmp::Eq,
)]
enum r#typeDiscriminants {
    A
}
#[automatically_derived]
impl ::core::convert::From<r#type> for r#typeDiscriminants {
    fn from(__vexil_val: r#type) -> r#typeDiscriminants {
        match __vexil_val {
            r#type::A => r#typeDiscriminants::A
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a r#type> for r#typeDiscriminants {
    fn from(__vexil_val: &'a r#type) -> r#typeDiscriminants {
        match __vexil_val {
            r#type::A => r#typeDiscriminants::A
        }
    }
}
