// The settings of several attributes add up; derives and other
// attributes pass through in order.

// input:
/// Not copied.
#[vexil_discriminants(derive(PartialOrd), name(MyVariants))]
#[vexil_discriminants(derive(::core::hash::Hash, Ord))]
#[vexil_discriminants(vis(pub), doc(alias = "variants"), allow(dead_code))]
enum E {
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
    PartialOrd,
    ::core::hash::Hash,
    Ord
)]
#[doc(alias = "variants")]
#[allow(dead_code)]
pub enum MyVariants {
    A
}
#[automatically_derived]
impl ::core::convert::From<E> for MyVariants {
    fn from(__vexil_val: E) -> MyVariants {
        match __vexil_val {
            E::A => MyVariants::A
        }
    }
}
#[automatically_derived]
impl<'a> ::core::convert::From<&'a E> for MyVariants {
    fn from(__vexil_val: &'a E) -> MyVariants {
        match __vexil_val {
            E::A => MyVariants::A
        }
    }
}
